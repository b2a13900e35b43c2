/*
 * Plays voices through SDL_mixer: effects and placeholders as in-memory chunks on mixer channels,
 * soundtrack files on the mixer's one music stream. start may return an id while the file is still
 * loading; advance then collects finished loads and begins the voices that waited for them, so it
 * has to be called regularly. Pauses and levels set in the meantime are kept in the voice and
 * applied when it begins. Load results, failures included, are cached by key, so a file is
 * requested once however often it is played.
 */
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

// The mixer's device, channels and music are global to the process, so one backend may exist at a
// time. The constructor sets this and the destructor clears it.
bool g_open = false;

// A voice's loops count its repeats; a soundtrack's count its plays.
int streamLoops(int loops) {
  // No repeats (0) become 1 play and 2 repeats become 3, while a negative count becomes -1, which
  // is endless.
  return loops < 0 ? -1 : loops + 1;
}

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

void SdlMixerBackend::MusicDeleter::operator()(_Mix_Music* music) const {
  Mix_FreeMusic(music);
}

// Answers null with the reason in `failure`. When the device cannot be opened, the steps already
// taken are undone in reverse.
std::shared_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& failure) {
  if (g_open) {
    failure = "the mixer is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  // Without OGG support the soundtracks fail to open, each with its own message.
  Mix_Init(MIX_INIT_OGG);
  // No format changes allowed: SDL converts for the device, and the decoded sounds stay exact.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    failure = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = kRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = kChannels;
  // The variables already hold the requested values, so a query that fails leaves those in place.
  Mix_QuerySpec(&rate, &format, &channels);
  return rt::create<SdlMixerBackend>(PcmFormat{rate, channels});
}

SdlMixerBackend::SdlMixerBackend(CreateKey, PcmFormat format) : format_(format), loader_(format) {
  g_open = true;
  // Two bytes per 16-bit sample: stereo at 44100 Hz makes 4 bytes a frame and 176400 a second.
  bytesPerFrame_ = 2 * format.channels;
  bytesPerSecond_ = format.rate * bytesPerFrame_;
  Mix_AllocateChannels(kFirstChannels);
  // Has one entry per mixer channel; freeChannel grows both together.
  channelInUse_.assign(kFirstChannels, false);
}

SdlMixerBackend::~SdlMixerBackend() {
  // The order matters: playback halts before the memory it reads is freed, voices go before clips
  // because an offset view points into a clip's audio, and chunks and music go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  voices_.clear();
  clips_.clear();
  streams_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

void SdlMixerBackend::loadPlaceholder(const VoiceStart& voice, Clip& clip) const {
  // Any repeat counts as looping, so a placeholder played twice is a hum as well.
  const bool looped = voice.loops != 0;
  const auto wav = encodeWav(synthesizePlaceholder(voice.key, looped));
  // The mixer loads the audio into memory of its own, so `wav` may go when this returns. The final
  // 1 has it close the SDL stream too.
  clip.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
  clip.state = clip.chunk ? Clip::State::Ready : Clip::State::Failed;
  if (!clip.chunk)
    log::warning("sound: cannot make the placeholder of \"" + voice.key + "\": " + Mix_GetError());
}

SdlMixerBackend::Clip& SdlMixerBackend::clip(const VoiceStart& voice) {
  // A key's placeholder is a hum when it loops and a blip when it does not: each is kept.
  const bool placeholder = voice.source.isPlaceholder();
  // The second half of the key is true only for a looping placeholder. Clips from files are stored
  // under false whatever their loops, and finishEffect looks them up that way.
  auto [it, fresh] = clips_.try_emplace({voice.key, placeholder && voice.loops != 0});
  // Only a new entry starts a load, so several voices waiting for one key share a single decode.
  if (fresh) {
    if (placeholder)
      loadPlaceholder(voice, it->second);
    else
      loader_.request(voice.key, voice.source.file, SoundFileLoader::Job::DecodeEffect);
  }
  return it->second;
}

void SdlMixerBackend::finishEffect(SoundFileLoader::Done& done) {
  const auto found = clips_.find({done.key, false});
  if (found == clips_.end()) return;
  Clip& clip = found->second;
  if (!done.failure.empty()) {
    log::debug("sound: \"" + done.key + "\" plays nothing: " + done.failure);
    clip.state = Clip::State::Failed;
    return;
  }
  // Moved before the chunk is made, so that the chunk points at the buffer the clip keeps.
  // Changing the samples afterwards would leave the chunk pointing at freed memory.
  clip.samples = std::move(done.effect.samples);
  // The chunk only points into the samples: nothing is decoded or copied here.
  clip.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                     static_cast<Uint32>(clip.samples.size() * 2)));
  // A file that decodes to no samples counts as failed, since there is nothing to play.
  clip.state = clip.chunk && !clip.samples.empty() ? Clip::State::Ready : Clip::State::Failed;
}

void SdlMixerBackend::finishStreamCheck(const SoundFileLoader::Done& done) {
  const auto found = streams_.find(done.key);
  if (found == streams_.end()) return;
  Stream& stream = found->second;
  if (done.failure.empty()) {
    stream.state = Stream::State::Ready;
  } else {
    log::debug("sound: \"" + done.key + "\" plays nothing: " + done.failure);
    stream.state = Stream::State::Failed;
  }
  // Only the current soundtrack can be waiting here. If it was stopped, or replaced by another key
  // while its check ran, the result is just recorded for later plays.
  const auto waiting = streaming_ ? voices_.find(*streaming_) : voices_.end();
  if (waiting == voices_.end() || waiting->second.begun || waiting->second.start.key != done.key)
    return;
  if (!openStream(stream, waiting->second.start) || !startStream(waiting->second, *stream.music))
    waiting->second.failed = true;
}

// Answers whether stream.music can be played. The music is opened once and reused, and a failed
// open marks the stream as failed, so later starts are refused at once.
bool SdlMixerBackend::openStream(Stream& stream, const VoiceStart& voice) {
  if (stream.state != Stream::State::Ready) return false;
  if (stream.music) return true;
  // Checked already: opening reads only the headers, and the audio is decoded as it plays.
  stream.music.reset(Mix_LoadMUS(voice.source.file.c_str()));
  if (!stream.music) {
    log::warning("sound: cannot open \"" + voice.key + "\" from " + voice.source.file.string() +
                 ": " + Mix_GetError());
    stream.state = Stream::State::Failed;
  }
  return stream.music != nullptr;
}

void SdlMixerBackend::finishLoads() {
  for (auto& done : loader_.collect()) {
    if (done.job == SoundFileLoader::Job::CheckSoundtrack)
      finishStreamCheck(done);
    else
      finishEffect(done);
  }
  for (auto& [id, voice] : voices_) {
    // What is left are voices whose clip was not ready at their start. clip() finds the entry that
    // start made, so this asks for no second load.
    if (voice.channel || voice.streamed || voice.failed) continue;
    Clip& waited = clip(voice.start);
    if (waited.state == Clip::State::Failed) voice.failed = true;
    if (waited.state != Clip::State::Ready) continue;
    if (!startOnChannel(voice, *waited.chunk)) voice.failed = true;
  }
}

SdlMixerBackend::ChunkPtr SdlMixerBackend::viewFrom(Mix_Chunk& chunk, double startTime) const {
  // Rounded down to a whole frame, as an offset inside one would swap the channels. With 4-byte
  // frames at 44100 Hz, 0.5 s is frame 22050, byte 88200.
  const auto frames = static_cast<Uint32>(std::floor(startTime * bytesPerSecond_ / bytesPerFrame_));
  const Uint32 offset = frames * static_cast<Uint32>(bytesPerFrame_);
  if (offset >= chunk.alen) return nullptr;
  return ChunkPtr(Mix_QuickLoad_RAW(chunk.abuf + offset, chunk.alen - offset));
}

// Answers the lowest unused channel, doubling their number when all are taken: with 16 in use it
// makes 32 and answers 16. It does not reserve the channel; startOnChannel marks it once playing
// has succeeded. A channel whose sound has ended stays marked until its voice is stopped.
int SdlMixerBackend::freeChannel() {
  auto it = std::find(channelInUse_.begin(), channelInUse_.end(), false);
  if (it != channelInUse_.end()) return static_cast<int>(it - channelInUse_.begin());
  const int first = static_cast<int>(channelInUse_.size());
  Mix_AllocateChannels(first * 2);
  channelInUse_.resize(channelInUse_.size() * 2, false);
  return first;
}

bool SdlMixerBackend::startOnChannel(Voice& voice, Mix_Chunk& whole) {
  if (voice.start.startTime > 0.0) {
    voice.offsetView = viewFrom(whole, voice.start.startTime);
    if (!voice.offsetView) return false;  // starts past its end: nothing to hear
  }
  const int number = freeChannel();
  // Set before playing, so the sound does not begin at the level left by the channel's previous
  // one.
  Mix_Volume(number, channelVolume(voice.start.volume, voice.start.muted));
  if (Mix_PlayChannel(number, voice.offsetView ? voice.offsetView.get() : &whole,
                      voice.start.loops) < 0) {
    log::warning("sound: cannot play \"" + voice.start.key + "\": " + Mix_GetError());
    return false;
  }
  // Applies a pause that came while the voice was waiting and had no channel to pause.
  if (voice.paused) Mix_Pause(number);
  channelInUse_[static_cast<std::size_t>(number)] = true;
  voice.channel = number;
  return true;
}

bool SdlMixerBackend::startStream(Voice& voice, _Mix_Music& music) {
  const double length = Mix_MusicDuration(&music);
  // A length of zero or less means it is not known, so only a known length can rule out the start
  // time.
  if (length > 0.0 && voice.start.startTime >= length) return false;
  Mix_VolumeMusic(channelVolume(voice.start.volume, voice.start.muted));
  // The fade lasts 0 ms; this call is used because it takes a start position.
  if (Mix_FadeInMusicPos(&music, streamLoops(voice.start.loops), 0, voice.start.startTime) != 0) {
    log::warning("sound: cannot play \"" + voice.start.key + "\": " + Mix_GetError());
    return false;
  }
  if (voice.paused) Mix_PauseMusic();
  voice.begun = true;
  return true;
}

std::optional<VoiceId> SdlMixerBackend::stream(const VoiceStart& voice) {
  auto [it, fresh] = streams_.try_emplace(voice.key);
  Stream& stream = it->second;
  if (fresh) loader_.request(voice.key, voice.source.file, SoundFileLoader::Job::CheckSoundtrack);
  // Both refusals come before the old soundtrack is halted, so one already known to be unplayable
  // leaves the current one running.
  if (stream.state == Stream::State::Failed) return std::nullopt;
  if (stream.state == Stream::State::Ready && !openStream(stream, voice)) return std::nullopt;
  // The new soundtrack ends the one before, even while it waits for its check.
  if (streaming_) {
    // The old voice stays in the map until it is stopped, but since it is no longer current,
    // isSounding answers false for it. If it never began, there is no music to halt.
    if (const auto old = voices_.find(*streaming_); old != voices_.end() && old->second.begun)
      Mix_HaltMusic();
    streaming_.reset();
  }
  Voice started{voice, std::nullopt, nullptr, true, false, false, false};
  // A stream still being checked skips this and gets its id unbegun; finishStreamCheck starts it
  // later.
  if (stream.state == Stream::State::Ready && !startStream(started, *stream.music))
    return std::nullopt;
  const VoiceId id = next_++;
  voices_.emplace(id, std::move(started));
  streaming_ = id;
  return id;
}

std::optional<VoiceId> SdlMixerBackend::start(const VoiceStart& voice) {
  // A soundtrack key without a file goes on below, and its placeholder plays on a channel like an
  // effect.
  if (isSoundtrackKey(voice.key) && !voice.source.isPlaceholder()) return stream(voice);
  Clip& whole = clip(voice);
  if (whole.state == Clip::State::Failed) return std::nullopt;
  Voice started{voice, std::nullopt, nullptr, false, false, false, false};
  // A clip still loading passes this test, and its voice is stored without a channel for
  // finishLoads to start.
  if (whole.state == Clip::State::Ready && !startOnChannel(started, *whole.chunk))
    return std::nullopt;
  const VoiceId id = next_++;
  voices_.emplace(id, std::move(started));
  return id;
}

bool SdlMixerBackend::isCurrentStream(VoiceId id) const {
  // With no current soundtrack the optional is empty and equals no id.
  return streaming_ == id;
}

void SdlMixerBackend::pause(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Recorded even when nothing plays yet, because startOnChannel and startStream read it when the
  // voice begins.
  it->second.paused = true;
  if (it->second.channel) Mix_Pause(*it->second.channel);
  // The music calls act on whatever soundtrack is playing, so the id of a replaced one must not
  // reach them.
  if (isCurrentStream(voice) && it->second.begun) Mix_PauseMusic();
}

void SdlMixerBackend::resume(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = false;
  if (it->second.channel) Mix_Resume(*it->second.channel);
  if (isCurrentStream(voice) && it->second.begun) Mix_ResumeMusic();
}

void SdlMixerBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (const auto channel = it->second.channel) {
    // Halting takes the mixer's lock, so the channel no longer reads the view freed below.
    Mix_HaltChannel(*channel);
    // Only here does a channel become free for freeChannel to hand out again.
    channelInUse_[static_cast<std::size_t>(*channel)] = false;
  }
  if (isCurrentStream(voice)) {
    if (it->second.begun) Mix_HaltMusic();
    streaming_.reset();
  }
  voices_.erase(it);
}

void SdlMixerBackend::setLevel(VoiceId voice, double volume, bool muted) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Stored in the start data so that a voice still waiting begins at the latest level.
  it->second.start.volume = volume;
  it->second.start.muted = muted;
  if (it->second.channel) Mix_Volume(*it->second.channel, channelVolume(volume, muted));
  if (isCurrentStream(voice) && it->second.begun) Mix_VolumeMusic(channelVolume(volume, muted));
}

bool SdlMixerBackend::isSounding(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.failed) return false;
  if (it->second.channel) return Mix_Playing(*it->second.channel) != 0;
  // A soundtrack waiting for its check counts as sounding, which keeps it from being taken for
  // ended before it begins.
  if (it->second.streamed)
    return isCurrentStream(voice) && (!it->second.begun || Mix_PlayingMusic() != 0);
  return true;  // waiting for its sound to be decoded
}

// The mixer plays in real time by itself, so the time step is not needed and only finished loads
// are handled.
void SdlMixerBackend::advance(double) {
  finishLoads();
}

std::size_t SdlMixerBackend::decodedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, clip] : clips_)
    if (clip.chunk) bytes += clip.chunk->alen;
  return bytes;
}

}  // namespace rt
