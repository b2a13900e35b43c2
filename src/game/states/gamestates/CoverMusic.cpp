#include "states/gamestates/CoverMusic.h"

#include "data/SoundBootstrap.h"
#include "runtime/sound/SoundManager.h"

void CoverMusic::playUnlessPlaying() {
  const auto music = rt::SoundManager::getInstance().group("music");
  if (music->isPlaying(SoundBootstrap::SOUNDTRACK_COVER)) return;
  music->play(SoundBootstrap::SOUNDTRACK_COVER, {.volume = VOLUME,
                                                 .startTime = 0,
                                                 .loops = -1,
                                                 .allowMultiple = false,
                                                 .allowInterrupt = true,
                                                 .seamlessLoop = true});
}
