#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/lifetime/TwoStep.h"
#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/detail/SoundFileLoader.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace rt {

// Plays through the default audio device with SDL_mixer. Only one may be open at a time
// (SDL_mixer is process-wide), and it is used from one thread.
//
// A soundtrack's file ("soundtrack." keys) is streamed: SDL_mixer decodes it a buffer at a time
// on the audio thread, so its size costs neither memory nor frames. It is checked on a thread of
// its own before it is first opened (see SoundtrackCheck.h). One soundtrack sounds at a time; a
// new one ends the one before. Every other file is decoded whole on that thread, on its key's
// first play, within what one effect may take (see EffectLimits.h). A file that fails either is
// refused with a debug line and plays nothing. A voice played before its file is ready counts as
// sounding and starts, from its start time, at the first frame step after. A key without a file
// plays its synthesized placeholder at once. Decoded sounds are kept for the run and loop
// sample-exactly.
class SdlMixerBackend final : public SoundBackend {
 public:
  // Null, with the reason in failure, when no audio device opens.
  static std::shared_ptr<SdlMixerBackend> open(std::string& failure);
  SdlMixerBackend(CreateKey, PcmFormat format);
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

  // The bytes of decoded sound held, streamed soundtracks taking none.
  std::size_t decodedBytes() const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct MusicDeleter {
    void operator()(_Mix_Music* music) const;
  };
  using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;

  struct Clip {
    enum class State { Loading, Ready, Failed } state = State::Loading;
    std::vector<std::int16_t> samples;  // what a decoded file's chunk plays, so before it
    ChunkPtr chunk;
  };

  struct Stream {
    enum class State { Checking, Ready, Failed } state = State::Checking;
    MusicPtr music;
  };

  struct Voice {
    VoiceStart start;
    std::optional<int> channel;  // none while its sound is decoded, and for a soundtrack
    // A view into the key's sound from its start time on; the sound itself stays in clips_.
    ChunkPtr offsetView;
    bool streamed = false;
    bool begun = false;  // a soundtrack's stream has started
    bool paused = false;
    bool failed = false;  // its sound could not be loaded: it has ended
  };

  Clip& clip(const VoiceStart& voice);
  void loadPlaceholder(const VoiceStart& voice, Clip& clip) const;
  std::optional<VoiceId> stream(const VoiceStart& voice);
  bool openStream(Stream& stream, const VoiceStart& voice);
  bool startStream(Voice& voice, _Mix_Music& music);
  bool startOnChannel(Voice& voice, Mix_Chunk& whole);
  void finishLoads();
  void finishEffect(SoundFileLoader::Done& done);
  void finishStreamCheck(const SoundFileLoader::Done& done);
  ChunkPtr viewFrom(Mix_Chunk& chunk, double startTime) const;
  int freeChannel();
  bool isCurrentStream(VoiceId id) const;

  PcmFormat format_;
  // By key and whether it is a looped placeholder.
  std::map<std::pair<std::string, bool>, Clip> clips_;
  std::map<std::string, Stream> streams_;
  std::map<VoiceId, Voice> voices_;
  std::optional<VoiceId> streaming_;
  std::vector<bool> channelInUse_;
  int bytesPerSecond_ = 0;
  int bytesPerFrame_ = 0;
  VoiceId next_ = 1;
  SoundFileLoader loader_;
};

}  // namespace rt
