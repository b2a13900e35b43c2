#include "runtime/sound/detail/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/device/Log.h"
#include "runtime/sound/detail/ChannelVolume.h"
#include "runtime/sound/detail/PlaceholderSound.h"
#include "runtime/sound/detail/WavEncoding.h"

namespace rt {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;

bool g_open = false;

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& failure) {
  if (g_open) {
    failure = "the mixer is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  // Without OGG support the OGG files fail to load, each with its own message; WAV still plays.
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: SDL converts for the device, and the placeholders stay exact.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    failure = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return rt::create<SdlMixerBackend>();
}

SdlMixerBackend::SdlMixerBackend(CreateKey) {
  g_open = true;
  int rate = kRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = kChannels;
  Mix_QuerySpec(&rate, &format, &channels);
  bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  bytesPerSecond_ = rate * bytesPerFrame_;
  Mix_AllocateChannels(kFirstChannels);
  channelInUse_.assign(kFirstChannels, false);
}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  voices_.clear();
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mix_Chunk* SdlMixerBackend::clip(const VoiceStart& voice) {
  // A key's placeholder is a hum when it loops and a blip when it does not: each is kept.
  const bool loopedPlaceholder = voice.source.isPlaceholder() && voice.loops != 0;
  auto [it, fresh] = clips_.try_emplace({voice.key, loopedPlaceholder});
  if (!fresh) return it->second.get();
  Mix_Chunk* chunk = nullptr;
  std::string from;
  if (voice.source.isPlaceholder()) {
    const auto wav = encodeWav(synthesizePlaceholder(voice.key, loopedPlaceholder));
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    from = "the placeholder";
  } else {
    chunk = Mix_LoadWAV(voice.source.file.c_str());
    from = voice.source.file.string();
  }
  if (!chunk)
    log::warning("sound: cannot load \"" + voice.key + "\" from " + from + ": " + Mix_GetError());
  it->second.reset(chunk);
  return chunk;
}

SdlMixerBackend::ChunkPtr SdlMixerBackend::viewFrom(Mix_Chunk& chunk, double startTime) const {
  const auto frames = static_cast<Uint32>(std::floor(startTime * bytesPerSecond_ / bytesPerFrame_));
  const Uint32 offset = frames * static_cast<Uint32>(bytesPerFrame_);
  if (offset >= chunk.alen) return nullptr;
  return ChunkPtr(Mix_QuickLoad_RAW(chunk.abuf + offset, chunk.alen - offset));
}

int SdlMixerBackend::freeChannel() {
  auto it = std::find(channelInUse_.begin(), channelInUse_.end(), false);
  if (it != channelInUse_.end()) return static_cast<int>(it - channelInUse_.begin());
  const int first = static_cast<int>(channelInUse_.size());
  Mix_AllocateChannels(first * 2);
  channelInUse_.resize(channelInUse_.size() * 2, false);
  return first;
}

std::optional<VoiceId> SdlMixerBackend::start(const VoiceStart& voice) {
  Mix_Chunk* whole = clip(voice);
  if (!whole) return std::nullopt;
  ChunkPtr view;
  if (voice.startTime > 0.0) {
    view = viewFrom(*whole, voice.startTime);
    if (!view) return std::nullopt;  // starts past its end: nothing to hear
  }
  const int number = freeChannel();
  Mix_Volume(number, channelVolume(voice.volume, voice.muted));
  if (Mix_PlayChannel(number, view ? view.get() : whole, voice.loops) < 0) {
    log::warning("sound: cannot play \"" + voice.key + "\": " + Mix_GetError());
    return std::nullopt;
  }
  channelInUse_[static_cast<std::size_t>(number)] = true;
  const VoiceId id = next_++;
  voices_.emplace(id, Channel{number, std::move(view)});
  return id;
}

void SdlMixerBackend::pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) Mix_Pause(it->second.number);
}

void SdlMixerBackend::resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) Mix_Resume(it->second.number);
}

void SdlMixerBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Halting takes the mixer's lock, so the channel no longer reads the view freed below.
  Mix_HaltChannel(it->second.number);
  channelInUse_[static_cast<std::size_t>(it->second.number)] = false;
  voices_.erase(it);
}

void SdlMixerBackend::setLevel(VoiceId voice, double volume, bool muted) {
  if (auto it = voices_.find(voice); it != voices_.end())
    Mix_Volume(it->second.number, channelVolume(volume, muted));
}

bool SdlMixerBackend::isSounding(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Mix_Playing(it->second.number) != 0;
}

void SdlMixerBackend::advance(double) {}

}  // namespace rt
