#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "runtime/lifetime/TwoStep.h"

namespace rt {

class Stage;

// Scrolls one display object vertically inside a viewport by touch, with no scroll bar. Promises:
// - the object shows only the viewport (through its scrollRect); the viewport and content
//   rectangles are in the object's own units;
// - a press on the object starts a drag that moves the content with the pointer until the release;
//   pulled past an end, the content follows at half the distance;
// - after the release it coasts on at the drag's speed, slowing down, and springs back to the
//   nearest end when it is past one;
// - content no taller than the viewport never moves;
// - the owner calls update(dt) once a frame; listeners are tied to this controller, so dropping it
//   ends everything, also in the middle of a drag.
class TouchScroller : public std::enable_shared_from_this<TouchScroller>, public TwoStep {
 public:
  TouchScroller(CreateKey, std::shared_ptr<DisplayObject> target, Rect viewport, Rect content);
  static std::shared_ptr<TouchScroller> create(std::shared_ptr<DisplayObject> target, Rect viewport,
                                               Rect content);

  void update(double dt);

  // The top of the visible part in the object's units: the content rectangle's top when at rest
  // at the start, its bottom minus the viewport's height at the end.
  double scrollY() const { return offset_; }
  double velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  bool scrollable() const { return maxOffset() > minOffset(); }
  void setContentRect(Rect content) { content_ = content; }

 private:
  void init() override;
  void onPress(PointerEvent& event);
  void onMove(PointerEvent& event);
  void onRelease(PointerEvent& event);
  void follow(Point stagePoint);
  void settle(double dt);
  void apply();
  double minOffset() const;
  double maxOffset() const;

  std::shared_ptr<DisplayObject> target_;
  Rect viewport_;
  Rect content_;
  double offset_ = 0;
  double velocity_ = 0;
  bool dragging_ = false;
  Point pressPoint_;
  double offsetAtPress_ = 0;
  double offsetAtLastFrame_ = 0;
  Matrix stageToLocal_;
  std::weak_ptr<DisplayObject> stage_;
};

}  // namespace rt
