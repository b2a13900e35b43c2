#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sound/PlayOptions.h"
#include "runtime/sound/SoundSource.h"
#include "runtime/sound/detail/SoundContext.h"

namespace rt {

class SoundGroup;

// One key's sound in one group, the same object for the whole run. It can sound as several
// copies at once (allowMultiple); pause, resume, stop and the one volume act on all of them.
//
// A paused sound is not playing: isPlaying is false and isPaused true, so a "start it unless it is
// playing" check starts a paused soundtrack again rather than leaving it silent for good.
// A play is heard from the manager's next frame step, so a play followed by a pause in the same
// call never reaches the speaker. A muted group's sounds go on playing.
class Sound {
 public:
  Sound(std::string key, SoundSource source, std::weak_ptr<const SoundGroup> group,
        std::shared_ptr<SoundContext> context);

  const std::string& key() const { return key_; }
  const SoundSource& source() const { return source_; }

  void play(const PlayOptions& options = {});
  void pause();
  // Resumes every paused copy where it stopped. With force, a sound that is neither paused nor
  // playing starts again from the start with its last play's options.
  void resume(bool force = false);
  void stop();

  bool isPlaying() const;
  bool isPaused() const;

  // Any value of 0 or more is kept as set (negative values become 0); the output is capped at
  // full scale.
  double volume() const { return volume_; }
  void setVolume(double volume);

 private:
  friend class SoundGroup;

  struct Voice {
    std::optional<VoiceId> id;  // none until the frame step starts it
    bool paused = false;
    PlayOptions options;
  };

  bool muted() const;
  std::string groupName() const;
  void startPending();
  void dropEnded();
  void applyLevel();

  std::string key_;
  SoundSource source_;
  std::weak_ptr<const SoundGroup> group_;
  std::shared_ptr<SoundContext> context_;
  std::vector<Voice> voices_;
  PlayOptions last_;
  double volume_ = 1.0;
};

}  // namespace rt
