#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/anim/Clock.h"
#include "runtime/anim/detail/Animation.h"
#include "runtime/signal/TiedCall.h"

namespace rt::anim {

// The state behind Clock.h, shared by the tween, timeline and delayed-call code of the module.
class ClockCore {
 public:
  static ClockCore& get();

  void advance(double realSeconds);
  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s; }

  // Takes the entry into the running list (at the end); does nothing when it is there already.
  void start(const std::shared_ptr<Animation>& entry);
  // Drops the entry; safe during an advance.
  void stop(Animation& entry);
  // Running entries in creation order (a copy, so callers may start and stop while walking it).
  std::vector<std::shared_ptr<Animation>> entries() const;

  TickerId addTicker(std::weak_ptr<const void> owner, std::function<void(double)> tick);
  void removeTicker(TickerId id);

 private:
  ClockCore() = default;
  void clear();
  void compact();

  // A place in the running list; a stale one (stopped, or started again later) is skipped.
  struct Slot {
    std::uint64_t serial = 0;
    std::shared_ptr<Animation> entry;
  };
  struct Ticker {
    std::uint64_t id = 0;
    TiedCall<double> tick;
  };

  std::vector<Slot> entries_;
  std::uint64_t nextSerial_ = 0;
  std::vector<std::shared_ptr<Ticker>> tickers_;
  std::uint64_t nextTicker_ = 0;
  double timeScale_ = 1;
  bool stale_ = false;
};

}  // namespace rt::anim
