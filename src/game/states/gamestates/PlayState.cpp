/*
 * Entering starts the chosen level; leaving silences the caring soundtrack first, then exits that
 * level.
 */
#include "states/gamestates/PlayState.h"

#include "MossmendGame.h"
#include "data/SoundBootstrap.h"

void PlayState::enter() {
  if (const auto game = game_.lock()) game->startLevel();
}

void PlayState::exit() {
  SoundBootstrap::music()->stop(SoundBootstrap::SOUNDTRACK_CARING);
  if (const auto game = game_.lock()) game->exitLevel();
}
