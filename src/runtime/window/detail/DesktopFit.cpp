/*
 * Turns a requested window size into a position on the desktop. A window that fits keeps its size
 * at the top left; a larger one is scaled by one factor and centred.
 */
#include "runtime/window/detail/DesktopFit.h"

#include <algorithm>
#include <cmath>

namespace rt {

DesktopFit DesktopFit::of(int width, int height, const Rect& usable, const Borders& borders) {
  DesktopFit fit;
  fit.window = {usable.x + borders.left, usable.y + borders.top, width, height};
  const int roomWidth = usable.width - std::max(0, borders.left) - std::max(0, borders.right);
  const int roomHeight = usable.height - std::max(0, borders.top) - std::max(0, borders.bottom);
  if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0) return fit;
  if (width <= roomWidth && height <= roomHeight) return fit;
  // With 1024x738 of room, a 1024x768 window gets scale 0.9609375 and becomes 984x738, 20 pixels
  // in from the left.
  const double scale =
      std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
  fit.window.width = std::max(1, static_cast<int>(std::floor(width * scale)));
  fit.window.height = std::max(1, static_cast<int>(std::floor(height * scale)));
  fit.window.x = usable.x + std::max(0, borders.left) + (roomWidth - fit.window.width) / 2;
  fit.window.y = usable.y + std::max(0, borders.top) + (roomHeight - fit.window.height) / 2;
  fit.changed = true;
  return fit;
}

}  // namespace rt
