/*
 * Draws an object into a new picture with a renderer made for that one call, and can register this
 * as the offscreen drawer.
 */
#include "runtime/render/RenderToImage.h"

#include "runtime/display/OffscreenPicture.h"
#include "runtime/render/Renderer.h"

namespace rt {

std::shared_ptr<Image> renderToImage(const DisplayObject& object, int width, int height,
                                     std::uint32_t fill, const Matrix& matrix) {
  if (width <= 0 || height <= 0) return std::make_shared<Image>();
  // The straight fill is premultiplied before it becomes the picture's pixels.
  auto image = std::make_shared<Image>(width, height, premultiplied(fill));
  Renderer().draw(*image, object, matrix);
  return image;
}

void installOffscreenDrawer() {
  setOffscreenDrawer(renderToImage);
}

}  // namespace rt
