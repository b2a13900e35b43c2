#pragma once

#include <cairo.h>

#include "runtime/display/Path.h"
#include "runtime/render/detail/ColorTint.h"

namespace rt {

// Adds the path's outline to the context's current path (in user space).
void appendPath(cairo_t* cr, const Path& path);

// Makes the paint the context's source, tinted and at the given opacity (multiplied into the
// paint's own). Gradients are given in the user space current at the call.
void setPaintSource(cairo_t* cr, const Paint& paint, double opacity, const ColorTint& tint);

// Fills and strokes one path as its paints say. `geometryOnly` paints every painted area opaque
// black whatever its paint (how a mask's shape is drawn).
void paintPath(cairo_t* cr, const Path& path, double opacity, const ColorTint& tint,
               bool geometryOnly);

}  // namespace rt
