/*
 * Holds the rubbing step shared by the wiping components and the preparation of its looping sound.
 * Each call lowers the alpha of the touched spots, then judges all spots, touched or not; an empty
 * list counts as clear.
 */
#include "components/charactercomps/WipeSpots.h"

#include <algorithm>

#include "components/ToolContact.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double WIPE = 0.08;
constexpr double FADE_BELOW = 0.5;
}  // namespace

bool wipeSpots(std::vector<WipeSpot>& spots, rt::Point point, rt::Sound* sound, double volume,
               const std::function<void(const WipeSpot&)>& faded) {
  bool allClear = true;
  for (auto& spot : spots) {
    const auto& clip = spot.clip;
    if (ToolContact::boxTest(*clip, point)) {
      if (sound) {
        // A paused sound goes on from where it was; only one that is then still not playing is
        // started afresh, at the given volume.
        if (sound->isPaused()) sound->resume();
        if (!sound->isPlaying()) sound->play({.volume = volume, .startTime = 0, .loops = -1});
      }
      // Kept at 0 or more: a spot rubbed below 0 would come back late when wetted again.
      clip->setAlpha(std::max(0.0, clip->alpha() - WIPE));
      // From alpha 1, six rubs leave 0.52 and the seventh leaves 0.44, which starts the fade-out.
      // A spot that a rub takes straight to 0 needs no fade and is not handed to faded.
      if (clip->alpha() > 0 && clip->alpha() < FADE_BELOW && !spot.wipeInProgress) {
        rt::tween::to(clip, 0.2, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
        faded(spot);
        spot.wipeInProgress = true;
      }
    }
    // A fading spot already counts as clear, so the answer can be true up to 0.2 s before the last
    // one is gone.
    if (clip->alpha() > 0 && !spot.wipeInProgress) allClear = false;
  }
  return allClear;
}

std::shared_ptr<rt::Sound> preparedWipeSound(const std::string& key) {
  auto sound = SoundBootstrap::sfx()->getSound(key);
  if (!sound) return nullptr;
  sound->play({.volume = 1, .startTime = 0, .loops = -1});
  sound->pause();
  return sound;
}
