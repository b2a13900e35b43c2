/*
 * Continues or starts a looping sound, and pauses it, finding it by key in the sound effects
 * group; without a group neither function does anything.
 */
#include "components/comiccomps/ComicLoopSound.h"

#include "data/SoundBootstrap.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundGroup.h"

void resumeComicLoop(const std::string& key, double volume) {
  const auto group = SoundBootstrap::sfx();
  if (!group) return;
  if (const auto sound = group->getSound(key); sound && sound->isPaused()) {
    sound->resume();
    return;
  }
  group->play(key, {.volume = volume, .loops = -1, .seamlessLoop = true});
}

void pauseComicLoop(const std::string& key) {
  const auto group = SoundBootstrap::sfx();
  if (!group) return;
  if (const auto sound = group->getSound(key)) sound->pause();
}
