#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

// The pieces a popped balloon leaves on its cushion: one look per column, shown for 0.5 s; a new
// pop in a column replaces its pieces and their timer.
class BalloonDebris : public rt::Container {
 public:
  static constexpr double SHOW_TIME = 0.5;

  explicit BalloonDebris(const std::vector<rt::Point>& cushionPoints);

  const char* className() const override { return "BalloonDebris"; }

  void showDebris(int column, const std::string& type);
  const std::shared_ptr<rt::Clip>& clipAt(int column) const;

 private:
  void hideAll(std::size_t column);

  std::vector<std::shared_ptr<rt::Clip>> clips;
  std::vector<std::shared_ptr<int>> timers;
};
