/*
 * Scans a picture's alpha once, when first noted, and answers later questions from that record.
 */
#include "runtime/render/detail/OpaqueImages.h"

#include <algorithm>
#include <cmath>

namespace rt {

void OpaqueImages::note(const std::shared_ptr<const Image>& image) {
  if (!image) return;
  Entry& e = entries_[image.get()];
  // An expired entry locks to null and never matches, so a new picture at a reused address is
  // scanned afresh.
  if (e.image.lock() == image) return;
  e.image = image;
  // all_of holds for an empty range, so a picture without pixels is ruled out first.
  e.opaque =
      !image->pixels.empty() && std::all_of(image->pixels.begin(), image->pixels.end(),
                                            [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

bool OpaqueImages::opaque(const Image* image) const {
  const auto found = entries_.find(image);
  return found != entries_.end() && found->second.opaque;
}

void OpaqueImages::endFrame() {
  std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
}

bool placesWhole(const Matrix& m) {
  // The 1e9 limit keeps the shifts within int for callers that cast them.
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
         m.ty == std::floor(m.ty) && std::abs(m.tx) < 1e9 && std::abs(m.ty) < 1e9;
}

}  // namespace rt
