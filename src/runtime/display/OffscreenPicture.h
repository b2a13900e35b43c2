#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"

namespace rt {

// Draws an object into a new width × height picture filled with `fill` (0xAARRGGBB, straight
// alpha), the object in its own space under `matrix`, as the renderer draws it on screen. The
// renderer installs the real drawer (installOffscreenDrawer); before that a picture comes back
// filled and nothing drawn. A size of zero or less gives an empty picture.
using OffscreenDrawer = std::function<std::shared_ptr<Image>(
    const DisplayObject& object, int width, int height, std::uint32_t fill, const Matrix& matrix)>;
void setOffscreenDrawer(OffscreenDrawer drawer);
std::shared_ptr<Image> drawOffscreen(const DisplayObject& object, int width, int height,
                                     std::uint32_t fill, const Matrix& matrix = {});

}  // namespace rt
