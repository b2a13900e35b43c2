#pragma once

namespace rt {

// How one play of a sound goes. A key played with no options plays once at full volume and
// restarts a copy of itself that is still sounding or paused.
struct PlayOptions {
  // 0 or more; values above 1 are kept as set and heard at full scale.
  double volume = 1.0;
  // Seconds into the sound where it starts; every loop starts there again.
  double startTime = 0.0;
  // -1 loops for ever, 0 plays once, n plays 1 + n times.
  int loops = 0;
  // A new copy starts beside one that is still sounding.
  bool allowMultiple = false;
  // Without allowMultiple: a copy already playing or paused is stopped and started again;
  // when false the play leaves that copy as it is.
  bool allowInterrupt = true;
  // Every loop is sample-exact on every backend, so this is only passed on to the backend.
  bool seamlessLoop = false;
};

}  // namespace rt
