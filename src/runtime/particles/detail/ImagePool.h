#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Makes a new image of an art class.
using ImageFactory = std::function<std::shared_ptr<DisplayObject>(const std::string& className)>;

// Spare particle images, kept per art class so that particles reuse them instead of making new
// ones. An image handed out is made only when no spare of its class is left.
class ImagePool {
 public:
  ImagePool(std::vector<std::string> classNames, ImageFactory factory);

  std::shared_ptr<DisplayObject> take(std::size_t classIndex);
  void give(std::size_t classIndex, std::shared_ptr<DisplayObject> image);
  // Makes spares of one class up to `count`.
  void fill(std::size_t classIndex, std::size_t count);
  std::size_t spares(std::size_t classIndex) const { return classes_[classIndex].spares.size(); }

 private:
  struct Class {
    std::string name;
    std::vector<std::shared_ptr<DisplayObject>> spares;
  };
  std::vector<Class> classes_;
  ImageFactory factory_;
};

}  // namespace rt
