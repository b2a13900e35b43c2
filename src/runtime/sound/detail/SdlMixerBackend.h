#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/lifetime/TwoStep.h"
#include "runtime/sound/SoundBackend.h"

struct Mix_Chunk;

namespace rt {

// Plays through the default audio device with SDL_mixer. Each key is decoded once, on its first
// play, from its OGG or WAV file or from its synthesized placeholder, and kept for the run; whole
// decoded sounds loop sample-exactly. Only one may be open at a time (SDL_mixer is process-wide).
class SdlMixerBackend final : public SoundBackend {
 public:
  // Null, with the reason in failure, when no audio device opens.
  static std::shared_ptr<SdlMixerBackend> open(std::string& failure);
  explicit SdlMixerBackend(CreateKey);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::optional<VoiceId> start(const VoiceStart& voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setLevel(VoiceId voice, double volume, bool muted) override;
  bool isSounding(VoiceId voice) const override;
  void advance(double dt) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  struct Channel {
    int number;
    // A view into the key's sound from its start time on; the sound itself stays in clips_.
    ChunkPtr offsetView;
  };

  Mix_Chunk* clip(const VoiceStart& voice);
  ChunkPtr viewFrom(Mix_Chunk& chunk, double startTime) const;
  int freeChannel();

  // By key and whether it is a looped placeholder; null once it failed to load.
  std::map<std::pair<std::string, bool>, ChunkPtr> clips_;
  std::map<VoiceId, Channel> voices_;
  std::vector<bool> channelInUse_;
  int bytesPerSecond_ = 0;
  int bytesPerFrame_ = 0;
  VoiceId next_ = 1;
};

}  // namespace rt
