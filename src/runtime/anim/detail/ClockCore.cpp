#include "runtime/anim/detail/ClockCore.h"

#include <algorithm>

#include "runtime/device/Resets.h"

namespace rt::anim {

ClockCore& ClockCore::get() {
  static ClockCore core;
  static const OnReset onReset([] { get().clear(); });
  return core;
}

void ClockCore::clear() {
  // Moved out first: entries dropped here may not reach back into a half-cleared clock.
  const auto entries = std::move(entries_);
  const auto tickers = std::move(tickers_);
  entries_.clear();
  tickers_.clear();
  for (const auto& slot : entries)
    slot.entry->running_ = false;
  timeScale_ = 1;
  stale_ = false;
}

void ClockCore::advance(double realSeconds) {
  const double dt = realSeconds * timeScale_;
  if (!(dt > 0)) return;
  // Walks by index up to today's count: entries made meanwhile wait for the next frame, and the
  // list may grow under us; stopped entries stay in it (kept alive) until the walk is over.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animation* entry = entries_[i].entry.get();
    if (entry->running_ && entry->serial_ == entries_[i].serial && !entry->paused_)
      entry->advance(dt);
  }
  compact();

  const std::size_t tickers = tickers_.size();
  for (std::size_t i = 0; i < tickers; ++i) {
    const std::shared_ptr<Ticker> ticker = tickers_[i];
    ticker->tick(dt);
  }
  std::erase_if(tickers_, [](const std::shared_ptr<Ticker>& t) { return !t->tick.alive(); });
}

void ClockCore::start(const std::shared_ptr<Animation>& entry) {
  if (entry->running_) return;
  entry->running_ = true;
  entry->serial_ = ++nextSerial_;
  entries_.push_back({entry->serial_, entry});
}

void ClockCore::stop(Animation& entry) {
  if (!entry.running_) return;
  entry.running_ = false;
  stale_ = true;
}

void ClockCore::compact() {
  if (!stale_) return;
  stale_ = false;
  std::erase_if(entries_,
                [](const Slot& s) { return !s.entry->running_ || s.entry->serial_ != s.serial; });
}

std::vector<std::shared_ptr<Animation>> ClockCore::entries() const {
  std::vector<std::shared_ptr<Animation>> out;
  out.reserve(entries_.size());
  for (const auto& s : entries_)
    if (s.entry->running_ && s.entry->serial_ == s.serial) out.push_back(s.entry);
  return out;
}

TickerId ClockCore::addTicker(std::weak_ptr<const void> owner, std::function<void(double)> tick) {
  auto ticker = std::make_shared<Ticker>();
  ticker->id = ++nextTicker_;
  ticker->tick = TiedCall<double>(owner, std::move(tick));
  tickers_.push_back(std::move(ticker));
  return TickerId{nextTicker_};
}

void ClockCore::removeTicker(TickerId id) {
  // Only dropped, so a ticker removing another during the walk shifts nothing.
  for (const auto& t : tickers_)
    if (t->id == id.value) t->tick.drop();
}

}  // namespace rt::anim
