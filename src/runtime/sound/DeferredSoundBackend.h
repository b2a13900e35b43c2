#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/sound/SoundBackend.h"

namespace rt {

// Opens the backend a run plays through only on its second advance, once the first frame has
// been drawn and shown, so that an audio device that is slow to open or fails (about 100 ms)
// never holds up the first picture. Until then it keeps what the manager asks for; the voices
// still going when it opens start there where they have got to (paused ones paused).
class DeferredSoundBackend final : public SoundBackend {
 public:
  using Opener = std::function<std::shared_ptr<SoundBackend>()>;
  explicit DeferredSoundBackend(Opener open);

  std::optional<VoiceId> start(const VoiceStart& voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setLevel(VoiceId voice, double volume, bool muted) override;
  // Until it opens, every voice not stopped counts as sounding.
  bool isSounding(VoiceId voice) const override;
  void advance(double dt) override;

  // The opened backend, or null before.
  const std::shared_ptr<SoundBackend>& opened() const { return inner_; }

 private:
  struct Voice {
    VoiceStart start;
    double played = 0;
    bool paused = false;
    std::optional<VoiceId> inner;
  };
  void openNow();

  Opener open_;
  std::shared_ptr<SoundBackend> inner_;
  int advances_ = 0;
  VoiceId next_ = 1;
  std::map<VoiceId, Voice> voices_;  // in start order, which they restart in
};

}  // namespace rt
