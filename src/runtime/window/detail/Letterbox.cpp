#include "runtime/window/detail/Letterbox.h"

#include <algorithm>

namespace rt {

Letterbox Letterbox::fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
  Letterbox box;
  if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
  box.scale = std::min(static_cast<double>(windowWidth) / stageWidth,
                       static_cast<double>(windowHeight) / stageHeight);
  box.width = stageWidth * box.scale;
  box.height = stageHeight * box.scale;
  box.left = (windowWidth - box.width) / 2;
  box.top = (windowHeight - box.height) / 2;
  return box;
}

Point Letterbox::toStage(Point window) const {
  return {(window.x - left) / scale, (window.y - top) / scale};
}

}  // namespace rt
