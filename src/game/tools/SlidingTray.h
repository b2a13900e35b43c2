#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

// A bin or tray that waits just below the bottom edge, centred, and slides up to stand on the
// edge while its tool is carried. Positions are in its tool's space, which the care stage leaves
// on the tools layer's origin.
class SlidingTray {
 public:
  explicit SlidingTray(const std::string& artKey);

  // 0.5 s up onto the bottom edge (easing out).
  void slideUp() const;
  // 0.5 s back below the edge (easing in).
  void slideDown() const;
  const std::shared_ptr<rt::Clip>& clip() const { return clip_; }

 private:
  double centredX() const;

  std::shared_ptr<rt::Clip> clip_;
};
