#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Damage.h"
#include "runtime/render/detail/OpaqueImages.h"

namespace rt {

// The whole device pixels a tree paints fully opaque whatever lay under them: the inside of
// upright solid rectangles drawn at full strength, and opaque pictures (of those `images` knows)
// placed on whole pixels at their own size, outside any fade, mask or scroll clip. What was
// there before such pixels never shows, so they need no clearing before a redraw.
std::vector<PixelRect> opaqueCovers(const DisplayObject& root, const Matrix& toDevice,
                                    const OpaqueImages* images = nullptr);

}  // namespace rt
