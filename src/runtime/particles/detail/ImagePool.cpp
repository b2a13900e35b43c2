#include "runtime/particles/detail/ImagePool.h"

#include <stdexcept>

namespace rt {

ImagePool::ImagePool(std::vector<std::string> classNames, ImageFactory factory)
    : factory_(std::move(factory)) {
  if (!factory_) throw std::invalid_argument("a particle image pool needs an image factory");
  for (auto& name : classNames)
    classes_.push_back({std::move(name), {}});
}

std::shared_ptr<DisplayObject> ImagePool::take(std::size_t classIndex) {
  Class& c = classes_[classIndex];
  if (c.spares.empty()) return factory_(c.name);
  auto image = std::move(c.spares.back());
  c.spares.pop_back();
  return image;
}

void ImagePool::give(std::size_t classIndex, std::shared_ptr<DisplayObject> image) {
  if (image) classes_[classIndex].spares.push_back(std::move(image));
}

void ImagePool::fill(std::size_t classIndex, std::size_t count) {
  Class& c = classes_[classIndex];
  c.spares.reserve(count);
  while (c.spares.size() < count)
    c.spares.push_back(factory_(c.name));
}

}  // namespace rt
