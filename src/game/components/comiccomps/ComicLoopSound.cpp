#include "components/comiccomps/ComicLoopSound.h"

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundGroup.h"
#include "runtime/sound/SoundManager.h"

namespace {
std::shared_ptr<rt::SoundGroup> effects() {
  return rt::SoundManager::getInstance().group("sfx");
}
}  // namespace

void resumeComicLoop(const std::string& key, double volume) {
  const auto group = effects();
  if (!group) return;
  if (const auto sound = group->getSound(key); sound && sound->isPaused()) {
    sound->resume();
    return;
  }
  group->play(key, {.volume = volume, .loops = -1, .seamlessLoop = true});
}

void pauseComicLoop(const std::string& key) {
  const auto group = effects();
  if (!group) return;
  if (const auto sound = group->getSound(key)) sound->pause();
}
