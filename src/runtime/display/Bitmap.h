/*
 * Displays a shared, read-only image, taking both its bounds and its hit area from the image's
 * size, so a new image can change both.
 */
#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Image.h"

namespace rt {

// A picture drawn with its top-left corner at (0, 0), one unit a pixel.
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

  std::shared_ptr<DisplayObject> clone() const override;
  const char* className() const override { return "Bitmap"; }

  const std::shared_ptr<const Image>& image() const { return image_; }
  void setImage(std::shared_ptr<const Image> image) { update(image_, image); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) { update(smoothing_, s); }

  Rect contentBounds() const override;
  // Tests the whole rectangle, so transparent pixels count as hits too.
  bool hitsContent(Point local) const override { return contentBounds().contains(local); }

 private:
  std::shared_ptr<const Image> image_;
  bool smoothing_ = true;
};

}  // namespace rt
