#pragma once

#include <cairo.h>

#include <memory>

#include "runtime/display/Image.h"

namespace rt {

// Owning handles for Cairo objects, so every early return releases them.
struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoPatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;

// A Cairo surface that reads and writes the Image's own pixels (no copy). The Image must outlive
// the surface and keep its size.
CairoSurface surfaceOver(Image& image);
// A read-only view for painting the Image as a source; Cairo never writes through it.
CairoSurface surfaceOver(const Image& image);

}  // namespace rt
