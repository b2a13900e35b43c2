#include "runtime/image/CairoHandles.h"

namespace rt {

CairoSurface surfaceOver(Image& image) {
  // ARGB32 rows are always 4-byte aligned, so the stride is exactly width * 4.
  return CairoSurface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * 4));
}

CairoSurface surfaceOver(const Image& image) {
  return surfaceOver(const_cast<Image&>(image));
}

}  // namespace rt
