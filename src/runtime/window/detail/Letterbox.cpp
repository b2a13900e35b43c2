/*
 * Works out a single scale and offset in fit(), which toStage() undoes for points and target()
 * rounds to whole pixels. bars() then measures what the rounded frame leaves uncovered, so drawing
 * code must use target() and bars() together.
 */
#include "runtime/window/detail/Letterbox.h"

#include <algorithm>

namespace rt {

Letterbox Letterbox::fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
  Letterbox box;
  box.stageWidth = stageWidth, box.stageHeight = stageHeight;
  box.windowWidth = windowWidth, box.windowHeight = windowHeight;
  // Returning here keeps scale at 1 and the offsets at 0, so toStage() never divides by zero.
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

Letterbox::IntRect Letterbox::target() const {
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width + 0.5),
          static_cast<int>(height + 0.5)};
}

std::vector<Letterbox::Bar> Letterbox::bars() const {
  std::vector<Bar> out;
  if (stageWidth <= 0 || stageHeight <= 0) return out;
  const IntRect t = target();
  // An 800x600 stage in a 1000x600 window has t.x 100 and after 100: columns 0 and 799 each
  // stretch over 100 pixels.
  const int below = windowHeight - (t.y + t.height), after = windowWidth - (t.x + t.width);
  if (t.y > 0) out.push_back({{0, 0, stageWidth, 1}, {t.x, 0, t.width, t.y}});
  if (below > 0)
    out.push_back({{0, stageHeight - 1, stageWidth, 1}, {t.x, t.y + t.height, t.width, below}});
  if (t.x > 0) out.push_back({{0, 0, 1, stageHeight}, {0, t.y, t.x, t.height}});
  if (after > 0)
    out.push_back({{stageWidth - 1, 0, 1, stageHeight}, {t.x + t.width, t.y, after, t.height}});
  return out;
}

}  // namespace rt
