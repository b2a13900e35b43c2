#pragma once

#include <cstddef>

#include "runtime/particles/Counter.h"

namespace rt {

// n particles at every start, none in between.
class Burst : public Counter {
 public:
  explicit Burst(std::size_t count) : count_(count) {}

  std::size_t count() const { return count_; }
  void setCount(std::size_t count) { count_ = count; }

  std::size_t startCount() override { return count_; }
  std::size_t updateCount(double) override { return 0; }

 private:
  std::size_t count_;
};

}  // namespace rt
