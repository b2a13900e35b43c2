#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Makes a new image of an art class. Every image of one class looks the same.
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

  // The look (see Container::childLook) of an image this pool made while nothing inside it has
  // changed since; zero for any other object. The image's own transform, alpha and colour may
  // change freely, its content not.
  std::uint64_t lookOf(const DisplayObject& image) const;

 private:
  struct Class {
    std::string name;
    std::vector<std::shared_ptr<DisplayObject>> spares;
    std::uint64_t look = 0;
  };
  struct Made {
    std::weak_ptr<const DisplayObject> image;  // a new object at the same address is not this one
    std::size_t classIndex = 0;
    std::uint64_t revision = 0;  // the newest change anywhere when it was made
    std::size_t descendants = 0;
  };
  std::shared_ptr<DisplayObject> make(std::size_t classIndex);

  std::vector<Class> classes_;
  ImageFactory factory_;
  std::unordered_map<const DisplayObject*, Made> made_;
};

}  // namespace rt
