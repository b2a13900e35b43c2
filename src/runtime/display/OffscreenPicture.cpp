/*
 * Passes offscreen drawing to one installed drawer, or returns a filled picture while there is
 * none.
 */
#include "runtime/display/OffscreenPicture.h"

namespace rt {

namespace {
OffscreenDrawer& drawer() {
  static OffscreenDrawer d;
  return d;
}
}  // namespace

void setOffscreenDrawer(OffscreenDrawer d) {
  drawer() = std::move(d);
}

std::shared_ptr<Image> drawOffscreen(const DisplayObject& object, int width, int height,
                                     std::uint32_t fill, const Matrix& matrix) {
  if (drawer()) return drawer()(object, width, height, fill, matrix);
  // A negative size would turn into a huge pixel count in Image's constructor.
  if (width <= 0 || height <= 0) return std::make_shared<Image>();
  return std::make_shared<Image>(width, height, premultiplied(fill));
}

}  // namespace rt
