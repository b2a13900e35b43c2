#include "mobile/ui/buttons/WindowControl.h"

#include <cmath>

#include "mobile/utils/DisplayUtils.h"

WindowControl::WindowControl(const std::string& className, bool wholeOffsets) {
  auto picture = DisplayUtils::getAsset(className);
  double dx = -picture->width() / 2;
  double dy = -picture->height() / 2;
  if (wholeOffsets) dx = std::trunc(dx), dy = std::trunc(dy);
  picture->setPosition(dx, dy);
  addChild(picture);
  // The close controls are drawn a few millimetres wide on a phone: too small for a fingertip.
  setFingertip(true);
}
