/*
 * Simulates playback by arithmetic: start works out how long a voice will last, and setTime adds
 * the elapsed time to voices that are not paused and ends those that reach their duration. Changes
 * of state go into the event list with the clock and frame of that moment. An ended voice stays in
 * entries_, marked, until stop erases it, and that late stop records no event.
 */
#include "runtime/sound/RecordingBackend.h"

#include <algorithm>

#include "runtime/sound/SoundFileLength.h"
#include "runtime/sound/detail/PlaceholderSound.h"

namespace rt {

double RecordingBackend::lengthOf(const VoiceStart& voice) {
  if (auto set = lengths_.find(voice.key); set != lengths_.end()) return set->second;
  const bool looping = voice.loops != 0;
  // The file is read, or the placeholder synthesized, once per key and looping flag; a file that
  // yields no length is cached as 0 and not read again.
  auto [known, fresh] = found_.try_emplace({voice.key, looping}, 0.0);
  if (fresh)
    known->second = voice.source.isPlaceholder()
                        ? synthesizePlaceholder(voice.key, looping).seconds()
                        : soundFileSeconds(voice.source.file).value_or(0.0);
  return known->second;
}

// Counts for voices started afterwards: a running voice keeps the duration worked out at its
// start.
void RecordingBackend::setLength(const std::string& key, double seconds) {
  lengths_[key] = seconds;
}

std::optional<VoiceId> RecordingBackend::start(const VoiceStart& voice) {
  const double perRound = std::max(0.0, lengthOf(voice) - voice.startTime);
  // Each round begins at startTime, so a 3 s sound started at 1 s with loops 2 lasts (3 - 1) * 3 =
  // 6 s.
  const double duration = voice.loops < 0 ? kForever : perRound * (voice.loops + 1);
  const VoiceId id = next_++;
  Entry entry{{id, voice, voice.volume, voice.muted, false, time_, frame_, 0.0}, duration, false};
  // Has to come before the move below, which would take the entry's strings away.
  record(Action::Start, entry);
  entries_.emplace(id, std::move(entry));
  return id;
}

void RecordingBackend::pause(VoiceId voice) {
  auto it = entries_.find(voice);
  if (it == entries_.end() || it->second.ended || it->second.voice.paused) return;
  it->second.voice.paused = true;
  record(Action::Pause, it->second);
}

void RecordingBackend::resume(VoiceId voice) {
  auto it = entries_.find(voice);
  if (it == entries_.end() || it->second.ended || !it->second.voice.paused) return;
  it->second.voice.paused = false;
  record(Action::Resume, it->second);
}

void RecordingBackend::stop(VoiceId voice) {
  auto it = entries_.find(voice);
  if (it == entries_.end()) return;
  if (!it->second.ended) record(Action::Stop, it->second);
  entries_.erase(it);
}

void RecordingBackend::setLevel(VoiceId voice, double volume, bool muted) {
  auto it = entries_.find(voice);
  if (it == entries_.end() || it->second.ended) return;
  Voice& v = it->second.voice;
  if (v.volume == volume && v.muted == muted) return;
  v.volume = volume;
  v.muted = muted;
  record(Action::Level, it->second);
}

bool RecordingBackend::isSounding(VoiceId voice) const {
  auto it = entries_.find(voice);
  return it != entries_.end() && !it->second.ended;
}

void RecordingBackend::advance(double dt) {
  setTime(time_ + dt);
  // Counted after the clock has moved, so a voice that ends in this step is recorded under the
  // frame number before the increment.
  ++frame_;
}

void RecordingBackend::setTime(double seconds) {
  const double dt = seconds - time_;
  // A step of 0 ends nothing: even a voice of duration 0 sounds until the clock really moves.
  if (dt <= 0.0) return;
  time_ = seconds;
  for (auto& [id, entry] : entries_) {
    if (entry.ended || entry.voice.paused) continue;
    entry.voice.played += dt;
    if (entry.voice.played >= entry.duration) {
      entry.ended = true;
      // The event bears the step's time, not the exact end: with steps of 0.5 s, a 0.8 s voice
      // started at 0 ends at 1.0.
      record(Action::End, entry);
    }
  }
}

std::vector<RecordingBackend::Voice> RecordingBackend::voices() const {
  std::vector<Voice> out;
  for (const auto& [id, entry] : entries_)
    if (!entry.ended) out.push_back(entry.voice);
  return out;
}

bool RecordingBackend::isHeard(const std::string& key) const {
  return std::ranges::any_of(entries_, [&](const auto& item) {
    const Entry& e = item.second;
    return !e.ended && e.voice.start.key == key && !e.voice.paused && !e.voice.muted &&
           e.voice.volume > 0.0;
  });
}

void RecordingBackend::record(Action action, const Entry& entry) {
  const Voice& v = entry.voice;
  events_.push_back({action, v.id, v.start.key, v.start.group, time_, frame_, v.volume, v.muted});
}

}  // namespace rt
