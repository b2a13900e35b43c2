/*
 * Starts the cover soundtrack as an endless loop unless it is already playing.
 */
#include "states/gamestates/CoverMusic.h"

#include "data/SoundBootstrap.h"

void CoverMusic::playUnlessPlaying() {
  const auto music = SoundBootstrap::music();
  // Without this return the tune would be started again from 0 when the player moves between the
  // screens that share it.
  if (music->isPlaying(SoundBootstrap::SOUNDTRACK_COVER)) return;
  music->play(SoundBootstrap::SOUNDTRACK_COVER, {.volume = VOLUME,
                                                 .startTime = 0,
                                                 .loops = -1,
                                                 .allowMultiple = false,
                                                 .allowInterrupt = true,
                                                 .seamlessLoop = true});
}
