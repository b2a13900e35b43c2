/*
 * Decides which subtrees are worth a stored picture and where it lands. In a frame, offer compares
 * key and position with the entry from the last offer and answers Draw, Use or Make; Make reserves
 * bytes, store trades the reservation for the picture, planned hands pictures to whoever
 * composites, and endFrame returns unfilled reservations. bytes_ counts pictures and reservations
 * together, so code that drops a picture must subtract its size first.
 */
#include "runtime/render/detail/SubtreePictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

constexpr int kFewUses = 4;
constexpr int kMostPatience = 64;

// Whether the whole pixels `outer` hold `needed` with a pixel to spare, for sampling between
// pixels reads one past.
bool holds(const PixelRect& outer, const PixelRect& needed) {
  if (needed.width <= 0 || needed.height <= 0) return true;
  return needed.x - 1 >= outer.x && needed.y - 1 >= outer.y &&
         needed.x + needed.width + 1 <= outer.x + outer.width &&
         needed.y + needed.height + 1 <= outer.y + outer.height;
}

}  // namespace

SubtreePictures::SubtreePictures(std::size_t capacityBytes) : capacity_(capacityBytes) {}

std::size_t SubtreePictures::sizeOf(const Picture& p) {
  return p.image.pixels.size() * sizeof(std::uint32_t);
}

SubtreePictures::Offer SubtreePictures::offer(const DisplayObject& object, std::uint64_t key,
                                              Point at, std::size_t bytes,
                                              const PixelRect& needed) {
  Entry& e = entries_[&object];
  if (e.owner.lock().get() != &object) {
    if (e.picture) bytes_ -= sizeOf(*e.picture);
    e = Entry{};
    e.owner = object.weak_from_this();
  }
  // A run needs the same key offered in the directly preceding frame; a second offer within one
  // frame starts it over at 1.
  const bool running = e.key == key && e.offered + 1 == frame_;
  e.run = running ? e.run + 1 : 1;
  if (e.key == key && e.picture) {
    // Recomputed only when the run broke or the subtree moved: standing still is a move of 0,
    // which would clear snapped and shift the picture off its whole pixel.
    if (!running || at.x != e.at.x || at.y != e.at.y)
      e.snapped = running && std::hypot(at.x - e.at.x, at.y - e.at.y) >= 1;
    const PicturePlace place = placedPicture(*e.picture, at, e.snapped);
    if (holds(place.outer, needed)) {
      e.offered = e.used = frame_;
      e.at = at;
      ++e.uses;
      e.planned = {e.picture.get(), place};
      return Offer::Use;
    }
    // Moved past the part of the subtree it holds: made again where it is now.
    bytes_ -= sizeOf(*e.picture);
    e.picture.reset();
  }
  e.offered = frame_;
  e.at = at;
  // A picture still here belonged to another key; one outgrown by panning was dropped above, so it
  // leaves patience alone and may be remade in this same call.
  if (e.picture) {
    // A picture thrown away soon after it was made cost more than it saved: wait longer for the
    // next one.
    if (e.uses < kFewUses) e.patience = std::min(e.patience * 2, kMostPatience);
    bytes_ -= sizeOf(*e.picture);
    e.picture.reset();
  }
  e.key = key;
  // The order matters: makeRoom evicts other pictures, so it is asked only once the run has earned
  // one.
  if (e.run < e.patience || !makeRoom(bytes)) return Offer::Draw;
  e.used = frame_;
  e.uses = 0;
  e.snapped = false;
  e.reserved = bytes;
  bytes_ += bytes;
  return Offer::Make;
}

bool SubtreePictures::makeRoom(std::size_t bytes) {
  if (bytes > capacity_) return false;
  if (bytes_ + bytes <= capacity_) return true;
  // Pictures planned for this frame are in use; the rest go, least recently drawn first.
  std::vector<Entry*> idle;
  for (auto& [object, e] : entries_)
    if (e.picture && e.used != frame_) idle.push_back(&e);
  std::sort(idle.begin(), idle.end(),
            [](const Entry* a, const Entry* b) { return a->used < b->used; });
  for (Entry* e : idle) {
    if (bytes_ + bytes <= capacity_) break;
    bytes_ -= sizeOf(*e->picture);
    e->picture.reset();
  }
  return bytes_ + bytes <= capacity_;
}

void SubtreePictures::store(const DisplayObject& object, Picture picture) {
  const auto found = entries_.find(&object);
  // Accepts a picture only where Make left the entry: used this frame and still empty.
  if (found == entries_.end() || found->second.used != frame_ || found->second.picture) return;
  Entry& e = found->second;
  bytes_ -= e.reserved;
  e.reserved = 0;
  bytes_ += sizeOf(picture);
  e.picture = std::make_unique<Picture>(std::move(picture));
  // Planned at drawnAt, the picture lands on its own origin, which gives the frame that made it
  // something to composite.
  e.planned = {e.picture.get(), placedPicture(*e.picture, e.picture->drawnAt, false)};
}

const SubtreePictures::Planned* SubtreePictures::planned(const DisplayObject& object) const {
  const auto found = entries_.find(&object);
  if (found == entries_.end() || found->second.used != frame_ || !found->second.picture)
    return nullptr;
  return &found->second.planned;
}

void SubtreePictures::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    bytes_ -= e.reserved;
    e.reserved = 0;
    // An entry with a picture outlives frames without an offer; one without is dropped, and its
    // patience with it.
    if (e.owner.expired() || (!e.picture && e.offered != frame_)) {
      if (e.picture) bytes_ -= sizeOf(*e.picture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

PicturePlace placedPicture(const SubtreePictures::Picture& picture, Point at, bool snap) {
  PicturePlace place;
  // The corner shifts by how far the subtree moved: origin 20, drawn at 22.5, now at 25.5 gives
  // 23.
  place.x = picture.origin.x + at.x - picture.drawnAt.x;
  place.y = picture.origin.y + at.y - picture.drawnAt.y;
  // Cairo places edges to 1/256 of a pixel; closer than half of that is the same place.
  constexpr double kSame = 1.0 / 512;
  place.whole = snap || (std::abs(place.x - std::round(place.x)) < kSame &&
                         std::abs(place.y - std::round(place.y)) < kSame);
  if (place.whole) place.x = std::round(place.x), place.y = std::round(place.y);
  const int w = picture.image.width, h = picture.image.height;
  const int left = static_cast<int>(std::floor(place.x));
  const int top = static_cast<int>(std::floor(place.y));
  place.outer = {left, top, static_cast<int>(std::ceil(place.x + w)) - left,
                 static_cast<int>(std::ceil(place.y + h)) - top};
  const PixelRect& o = picture.opaque;
  if (o.width <= 0 || o.height <= 0) return place;
  if (place.whole) {
    place.opaque = {left + o.x, top + o.y, o.width, o.height};
    return place;
  }
  // A device pixel's centre samples the two picture pixels either side of it.
  const int l = static_cast<int>(std::ceil(place.x + o.x));
  // With x = 10.3 and 5 opaque columns, l is 11 and r is 15: pixel 11 samples columns 0 and 1,
  // while pixel 10 would read one outside the opaque part.
  const int t = static_cast<int>(std::ceil(place.y + o.y));
  const int r = static_cast<int>(std::ceil(place.x + o.x + o.width - 1));
  const int b = static_cast<int>(std::ceil(place.y + o.y + o.height - 1));
  if (r > l && b > t) place.opaque = {l, t, r - l, b - t};
  return place;
}

}  // namespace rt
