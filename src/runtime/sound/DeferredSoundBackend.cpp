/*
 * Gives out voice ids of its own and keeps one record per voice, which holds the inner backend's
 * id once there is one. Before the opening, calls only change the records; advance then opens the
 * inner backend and replays the records into it, and from there calls are passed on under the
 * inner id.
 */
#include "runtime/sound/DeferredSoundBackend.h"

#include "runtime/sound/RecordingBackend.h"

namespace rt {

DeferredSoundBackend::DeferredSoundBackend(Opener open) : open_(std::move(open)) {}

std::optional<VoiceId> DeferredSoundBackend::start(const VoiceStart& voice) {
  Voice kept{voice, 0, false, std::nullopt};
  if (inner_) {
    kept.inner = inner_->start(voice);
    // A refused voice uses up no id and leaves no record.
    if (!kept.inner) return std::nullopt;
  }
  const VoiceId id = next_++;
  voices_.emplace(id, std::move(kept));
  return id;
}

void DeferredSoundBackend::pause(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = true;
  if (inner_ && it->second.inner) inner_->pause(*it->second.inner);
}

void DeferredSoundBackend::resume(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = false;
  if (inner_ && it->second.inner) inner_->resume(*it->second.inner);
}

void DeferredSoundBackend::stop(VoiceId voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (inner_ && it->second.inner) inner_->stop(*it->second.inner);
  voices_.erase(it);
}

void DeferredSoundBackend::setLevel(VoiceId voice, double volume, bool muted) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.start.volume = volume;
  it->second.start.muted = muted;
  if (inner_ && it->second.inner) inner_->setLevel(*it->second.inner, volume, muted);
}

bool DeferredSoundBackend::isSounding(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (!inner_) return true;
  return it->second.inner && inner_->isSounding(*it->second.inner);
}

void DeferredSoundBackend::advance(double dt) {
  if (inner_) {
    inner_->advance(dt);
    return;
  }
  for (auto& [id, voice] : voices_)
    if (!voice.paused) voice.played += dt;
  // This frame's dt is credited before the opening: after two frames of 0.016 s, a voice started
  // ahead of both begins 0.032 s further in.
  if (++advances_ >= 2) openNow();
}

void DeferredSoundBackend::openNow() {
  inner_ = open_ ? open_() : nullptr;
  if (!inner_) inner_ = std::make_shared<RecordingBackend>();
  for (auto& [id, voice] : voices_) {
    VoiceStart from = voice.start;
    from.startTime += voice.played;
    // A voice refused here keeps its record without an inner id, so isSounding turns false and
    // stop still erases it.
    voice.inner = inner_->start(from);
    if (voice.inner && voice.paused) inner_->pause(*voice.inner);
  }
}

}  // namespace rt
