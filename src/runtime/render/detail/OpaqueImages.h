#pragma once

#include <memory>
#include <unordered_map>

#include "runtime/display/Geometry.h"
#include "runtime/display/Image.h"

namespace rt {

// Which pictures have every pixel opaque, found once a picture and kept while it lives. Such a
// picture placed on whole pixels at its own size hides what lies under it, so it is copied
// rather than blended and what it hides needs no clearing. Noted from one thread; read from
// several while nobody notes.
class OpaqueImages {
 public:
  void note(const std::shared_ptr<const Image>& image);
  // Whether the picture was noted and is opaque.
  bool opaque(const Image* image) const;
  // Lets go of pictures that are gone.
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const Image> image;  // a new picture at the same address is not this one
    bool opaque = false;
  };
  std::unordered_map<const Image*, Entry> entries_;
};

// Whether a transform moves a picture by whole pixels only: its pixels land on device pixels.
bool placesWhole(const Matrix& m);

}  // namespace rt
