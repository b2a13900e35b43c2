/*
 * Copies a bitmap and derives its bounds from the image size.
 */
#include "runtime/display/Bitmap.h"

namespace rt {

std::shared_ptr<DisplayObject> Bitmap::clone() const {
  // The clone shares the image; no pixels are copied.
  auto out = std::make_shared<Bitmap>(image_);
  copyPropertiesTo(*out);
  out->smoothing_ = smoothing_;
  return out;
}

Rect Bitmap::contentBounds() const {
  if (!image_ || image_->width <= 0 || image_->height <= 0) return {};
  return Rect::of(0, 0, image_->width, image_->height);
}

}  // namespace rt
