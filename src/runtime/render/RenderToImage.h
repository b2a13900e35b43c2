#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"

namespace rt {

// A new width × height picture filled with `fill` (0xAARRGGBB, straight alpha; 0 is clear) with
// the object drawn over it in its own space under `matrix` (see Renderer). A size of zero or
// less gives an empty picture.
std::shared_ptr<Image> renderToImage(const DisplayObject& object, int width, int height,
                                     std::uint32_t fill, const Matrix& matrix = {});

// Makes drawOffscreen (runtime/display/OffscreenPicture.h) draw with renderToImage.
void installOffscreenDrawer();

}  // namespace rt
