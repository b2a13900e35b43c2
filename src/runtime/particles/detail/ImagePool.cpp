/*
 * Keeps spare images per class and remembers how each one it made looked when new. Taking reuses a
 * spare or calls the factory; giving back makes the image a spare again. Each image made is
 * recorded with the display revision and its number of descendants, and lookOf compares against
 * that record to tell whether the content is still untouched.
 */
#include "runtime/particles/detail/ImagePool.h"

#include <atomic>
#include <stdexcept>

#include "runtime/display/Container.h"

namespace rt {

namespace {

// Counting starts at 1, which leaves 0 free to mean no look. One counter serves the process, so
// classes of different pools get different looks.
std::uint64_t nextLook() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Counts the objects inside an image, or gives up (returns false) at one that changed after
// `revision`: a child added, removed or redrawn.
bool unchangedSince(const DisplayObject& o, std::uint64_t revision, std::size_t& count) {
  const auto* c = dynamic_cast<const Container*>(&o);
  if (!c) return true;
  for (const auto& child : c->children()) {
    if (child->revision() > revision || !unchangedSince(*child, revision, ++count)) return false;
  }
  return true;
}

}  // namespace

ImagePool::ImagePool(std::vector<std::string> classNames, ImageFactory factory)
    : factory_(std::move(factory)) {
  if (!factory_) throw std::invalid_argument("a particle image pool needs an image factory");
  for (auto& name : classNames)
    classes_.push_back({std::move(name), {}, nextLook()});
}

std::shared_ptr<DisplayObject> ImagePool::make(std::size_t classIndex) {
  auto image = factory_(classes_[classIndex].name);
  if (image) {
    // The revision is read after the factory has run, so the changes made while building the image
    // do not count against it.
    Made made{image, classIndex, displayRevision(), 0};
    // The check also fills in the descendant count. Assigning replaces any stale record left by an
    // earlier object at the same address.
    if (unchangedSince(*image, made.revision, made.descendants)) made_[image.get()] = made;
  }
  return image;
}

std::shared_ptr<DisplayObject> ImagePool::take(std::size_t classIndex) {
  Class& c = classes_[classIndex];
  if (c.spares.empty()) return make(classIndex);
  auto image = std::move(c.spares.back());
  c.spares.pop_back();
  return image;
}

void ImagePool::give(std::size_t classIndex, std::shared_ptr<DisplayObject> image) {
  if (image) classes_[classIndex].spares.push_back(std::move(image));
}

void ImagePool::fill(std::size_t classIndex, std::size_t count) {
  // The count is a total, not an addition: with 3 spares, fill to 5 makes 2.
  Class& c = classes_[classIndex];
  c.spares.reserve(count);
  while (c.spares.size() < count)
    c.spares.push_back(make(classIndex));
}

std::uint64_t ImagePool::lookOf(const DisplayObject& image) const {
  const auto it = made_.find(&image);
  if (it == made_.end()) return 0;
  const Made& made = it->second;
  // Alive, it is the object made at this address; gone, a new one may sit there.
  if (made.image.expired()) return 0;
  std::size_t count = 0;
  // The image's own revision is not compared, as moving it is allowed. The count therefore catches
  // a direct child that was removed.
  if (!unchangedSince(image, made.revision, count) || count != made.descendants) return 0;
  return classes_[made.classIndex].look;
}

}  // namespace rt
