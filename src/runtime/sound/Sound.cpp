/*
 * Turns play, pause, resume and stop into changes of a list of voices, and reaches the backend
 * only for voices that already have an id. play merely queues a voice without one; startPending
 * later hands it to the backend, and dropEnded takes out voices that have finished. Those two
 * steps are left to SoundGroup.
 */
#include "runtime/sound/Sound.h"

#include <algorithm>

#include "runtime/sound/SoundGroup.h"

namespace rt {

namespace {
double keptVolume(double volume) {
  return volume > 0.0 ? volume : 0.0;  // also turns NaN into 0
}
}  // namespace

Sound::Sound(std::string key, SoundSource source, std::weak_ptr<const SoundGroup> group,
             std::shared_ptr<SoundContext> context)
    : key_(std::move(key)),
      source_(std::move(source)),
      group_(std::move(group)),
      context_(std::move(context)) {}

void Sound::play(const PlayOptions& options) {
  if (!voices_.empty() && !options.allowMultiple) {
    // A play turned away here leaves the volume and the remembered options untouched too.
    if (!options.allowInterrupt) return;
    stop();
  }
  last_ = options;
  volume_ = keptVolume(options.volume);
  // With allowMultiple, copies already sounding take on the new play's volume as well.
  applyLevel();
  voices_.push_back({std::nullopt, false, options});
}

void Sound::pause() {
  for (Voice& voice : voices_) {
    if (voice.paused) continue;
    voice.paused = true;
    if (voice.id) context_->backend().pause(*voice.id);
  }
}

void Sound::resume(bool force) {
  if (force && voices_.empty()) {
    // volume_ is not reset from last_, so a setVolume made since that play still holds.
    voices_.push_back({std::nullopt, false, last_});
    return;
  }
  for (Voice& voice : voices_) {
    if (!voice.paused) continue;
    voice.paused = false;
    if (voice.id) context_->backend().resume(*voice.id);
  }
}

void Sound::stop() {
  for (const Voice& voice : voices_)
    if (voice.id) context_->backend().stop(*voice.id);
  voices_.clear();
}

bool Sound::isPlaying() const {
  return std::ranges::any_of(voices_, [](const Voice& v) { return !v.paused; });
}

bool Sound::isPaused() const {
  return !voices_.empty() && !isPlaying();
}

void Sound::setVolume(double volume) {
  volume_ = keptVolume(volume);
  applyLevel();
}

bool Sound::muted() const {
  // Once the group is gone, the sound counts as not muted and its group name is empty.
  auto group = group_.lock();
  return group && group->muted();
}

std::string Sound::groupName() const {
  auto group = group_.lock();
  return group ? group->name() : std::string();
}

void Sound::startPending() {
  bool failed = false;
  for (Voice& voice : voices_) {
    if (voice.id || voice.paused) continue;
    voice.id = context_->backend().start({key_, groupName(), source_, voice.options.loops,
                                          voice.options.startTime, voice.options.seamlessLoop,
                                          volume_, muted()});
    // A voice paused before it started has no id either, so the erase below must spare paused
    // ones; they start after a resume.
    failed = failed || !voice.id;
  }
  // A sound that cannot be loaded plays nothing, rather than being tried again every frame.
  if (failed) std::erase_if(voices_, [](const Voice& v) { return !v.id && !v.paused; });
}

void Sound::dropEnded() {
  SoundBackend& backend = context_->backend();
  std::erase_if(voices_, [&](const Voice& v) {
    if (!v.id || v.paused || backend.isSounding(*v.id)) return false;
    // An ended voice is stopped as well, since a backend may hold its entry until then, as
    // RecordingBackend does.
    backend.stop(*v.id);
    return true;
  });
}

void Sound::applyLevel() {
  const bool isMuted = muted();
  for (const Voice& voice : voices_)
    if (voice.id) context_->backend().setLevel(*voice.id, volume_, isMuted);
}

}  // namespace rt
