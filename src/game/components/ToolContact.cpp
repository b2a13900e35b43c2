/*
 * Converts between design units and stage pixels for hit tests and snapping. toStage and snapPoint
 * are inverses in scale, both using appScaleY for x as well as y.
 */
#include "components/ToolContact.h"

#include "data/AppData.h"

rt::Point ToolContact::toStage(rt::Point designPoint) {
  const double scale = AppData::getInstance()->appScaleY;
  return {designPoint.x * scale, designPoint.y * scale};
}

bool ToolContact::shapeTest(const rt::DisplayObject& clip, rt::Point designPoint) {
  // At a scale of 2 the design point (100, 50) is tested at (200, 100).
  const rt::Point p = toStage(designPoint);
  return clip.hitTestPoint(p.x, p.y, true);
}

bool ToolContact::boxTest(const rt::DisplayObject& clip, rt::Point designPoint) {
  const rt::Point p = toStage(designPoint);
  return clip.hitTestPoint(p.x, p.y, false);
}

ToolContact::Answer ToolContact::snapPoint(const rt::DisplayObject& spot) {
  const double scale = AppData::getInstance()->appScaleY;
  const rt::Point p = spot.localToGlobal({0, 0});
  return rt::Point{p.x / scale, p.y / scale};
}

bool ToolContact::counts(const Answer& answer) {
  // An answer of (0, 300) is no contact, although only its x is 0.
  return answer.has_value() && answer->x != 0 && answer->y != 0;
}
