/*
 * Keeps one rasterized coverage for each text, keyed by the text's address, and hands it out
 * shifted by whole pixels. A lookup splits the device translation into whole and fractional parts,
 * tries the kept entry under a shared lock and rasterizes under the exclusive lock only when that
 * entry does not fit. Each lookup stamps its entry with the frame number, and endFrame erases
 * entries without the current stamp.
 */
#include "runtime/render/detail/TextPictures.h"

#include <cmath>
#include <mutex>

namespace rt {

namespace {

bool sameClip(const Rect& a, const Rect& b) {
  return a.empty == b.empty && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height;
}

bool movedInside(const TextCoverage& coverage, double dx, double dy, const Rect& clip) {
  const double left = coverage.left + dx, top = coverage.top + dy;
  return !clip.empty && left >= clip.left() && top >= clip.top() &&
         left + cairo_image_surface_get_width(coverage.mask.get()) <= clip.right() &&
         top + cairo_image_surface_get_height(coverage.mask.get()) <= clip.bottom();
}

}  // namespace

bool TextPictures::Entry::holds(const Text& text, const Matrix& at, double atX, double atY,
                                const Rect& clipNow) const {
  // An expired owner locks to null, which cannot equal &text.
  const auto kept = owner.lock();
  const double dx = atX - wholeX, dy = atY - wholeY;
  // A picture the clip cut into, or one without ink inside it, only holds where it was made.
  const bool unmoved = dx == 0 && dy == 0 && sameClip(clip, clipNow);
  const bool movable = coverage && !coverage->cut && movedInside(*coverage, dx, dy, clipNow);
  return kept.get() == &text && words == text.text() && size == text.fontSize() &&
         bold == text.bold() && align == text.align() && placement == at && (unmoved || movable);
}

TextPictures::Placed TextPictures::Entry::placed(double atX, double atY) const {
  if (!coverage) return {};
  // Both whole parts come from floor, so the difference is a whole number: coverage made at 10
  // with left 12 lands at 17 when asked for at 15.
  return {coverage, coverage->left + static_cast<int>(atX - wholeX),
          coverage->top + static_cast<int>(atY - wholeY)};
}

TextPictures::Placed TextPictures::coverageOf(const Text& text, const Matrix& toDevice,
                                              const Rect& clip) {
  // Floor keeps the fraction in [0, 1) for negative translations too: -3.25 splits into -4 and
  // 0.75.
  const double wholeX = std::floor(toDevice.tx), wholeY = std::floor(toDevice.ty);
  Matrix placement = toDevice;
  placement.tx -= wholeX;
  placement.ty -= wholeY;

  // Every band asks for every text; after the first frame nearly all find it kept.
  {
    const std::shared_lock lock(mutex_);
    const auto found = entries_.find(&text);
    if (found != entries_.end() && found->second.holds(text, placement, wholeX, wholeY, clip)) {
      found->second.lastFrame.store(frame_, std::memory_order_relaxed);
      return found->second.placed(wholeX, wholeY);
    }
  }
  const std::unique_lock lock(mutex_);
  // A new entry has no owner, so holds fails and it is filled. The test is repeated because
  // another thread may have filled the entry between the two locks.
  Entry& e = entries_[&text];
  e.lastFrame.store(frame_, std::memory_order_relaxed);
  if (!e.holds(text, placement, wholeX, wholeY, clip)) {
    e.owner = text.weak_from_this();
    e.words = text.text();
    e.size = text.fontSize();
    e.bold = text.bold();
    e.align = text.align();
    e.placement = placement;
    e.wholeX = wholeX;
    e.wholeY = wholeY;
    e.clip = clip;
    auto coverage = rasterizeText(text, toDevice, clip);
    // Null is kept as an answer too, so an inkless text is not rasterized again for the same place
    // and clip.
    e.coverage =
        coverage.mask ? std::make_shared<const TextCoverage>(std::move(coverage)) : nullptr;
  }
  return e.placed(wholeX, wholeY);
}

void TextPictures::endFrame() {
  const std::unique_lock lock(mutex_);
  std::erase_if(entries_, [this](const auto& item) {
    return item.second.lastFrame.load(std::memory_order_relaxed) != frame_;
  });
  ++frame_;
}

}  // namespace rt
