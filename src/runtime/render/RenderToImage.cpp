#include "runtime/render/RenderToImage.h"

#include "runtime/render/Renderer.h"

namespace rt {

std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
         scale(argb & 0xFF);
}

std::shared_ptr<Image> renderToImage(const DisplayObject& object, int width, int height,
                                     std::uint32_t fill, const Matrix& matrix) {
  if (width <= 0 || height <= 0) return std::make_shared<Image>();
  auto image = std::make_shared<Image>(width, height, premultiplied(fill));
  Renderer().draw(*image, object, matrix);
  return image;
}

}  // namespace rt
