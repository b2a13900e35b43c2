#pragma once

#include <cstddef>

namespace rt {

// Decides how many particles an emitter makes: some when it starts, some on every update.
class Counter {
 public:
  Counter() = default;
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  virtual ~Counter() = default;

  virtual std::size_t startCount() = 0;
  virtual std::size_t updateCount(double seconds) = 0;
};

}  // namespace rt
