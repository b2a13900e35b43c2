/*
 * Memoises reach by shape address and paths revision: reachOf fills entries and stamps them with
 * the current frame, find reads without changing anything, and endFrame drops unstamped entries
 * before advancing frame_.
 */
#include "runtime/render/detail/ReachCache.h"

#include "runtime/render/detail/InkBounds.h"

namespace rt {

const Rect& ReachCache::reachOf(const Shape& shape) {
  Entry& e = entries_[&shape];
  // frame_ starts at 1, so lastFrame 0 marks an entry just inserted.
  if (e.lastFrame == 0 || e.paths != shape.pathsRevision()) {
    e.paths = shape.pathsRevision();
    e.reach = rt::reachOf(shape);
  }
  e.lastFrame = frame_;
  return e.reach;
}

const Rect* ReachCache::find(const Shape& shape) const {
  const auto found = entries_.find(&shape);
  if (found == entries_.end() || found->second.lastFrame != frame_ ||
      found->second.paths != shape.pathsRevision())
    return nullptr;
  return &found->second.reach;
}

void ReachCache::endFrame() {
  std::erase_if(entries_, [this](const auto& item) { return item.second.lastFrame != frame_; });
  ++frame_;
}

}  // namespace rt
