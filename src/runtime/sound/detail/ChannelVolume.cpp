/*
 * Maps a volume onto the mixer's integer scale by capping and rounding: 0.5 gives 64.
 */
#include "runtime/sound/detail/ChannelVolume.h"

#include <algorithm>
#include <cmath>

namespace rt {

int channelVolume(double volume, bool muted) {
  constexpr double kFullScale = 128.0;
  // The negated comparison also sends NaN to 0, which `volume <= 0.0` would let through.
  if (muted || !(volume > 0.0)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0) * kFullScale));
}

}  // namespace rt
