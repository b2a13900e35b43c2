#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/sound/SoundSource.h"

namespace rt {

using VoiceId = std::uint64_t;

// Everything a backend needs to start one voice: one sounding copy of a key.
struct VoiceStart {
  std::string key;
  std::string group;
  SoundSource source;
  int loops = 0;
  double startTime = 0.0;
  bool seamlessLoop = false;
  double volume = 1.0;
  bool muted = false;
};

// What the sound manager needs from an audio output. The manager keeps all the logic (groups,
// one instance per key, interrupting, mute); a backend only sounds voices. A voice id stays the
// backend's until the manager stops it, which it does also for voices that ended by themselves.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  // Starts a voice at once; none when its sound cannot be loaded (the backend says why, once).
  virtual std::optional<VoiceId> start(const VoiceStart& voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  // The voice's volume as set (any value of 0 or more) and its group's mute.
  virtual void setLevel(VoiceId voice, double volume, bool muted) = 0;
  // False once the voice has played to its end.
  virtual bool isSounding(VoiceId voice) const = 0;
  // Once a frame, after the frame's starts: dt is the frame's real time in seconds.
  virtual void advance(double dt) = 0;
};

}  // namespace rt
