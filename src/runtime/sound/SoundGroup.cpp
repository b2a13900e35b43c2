/*
 * Keeps one Sound per key and forwards each call to it, either by key or over the whole map in key
 * order. The single-key calls go through getSound, which reports an unknown key and answers null,
 * so each of them tests the pointer before using it. A group has to be owned by a shared_ptr
 * before sounds are added, because weak_from_this gives them an empty pointer otherwise.
 */
#include "runtime/sound/SoundGroup.h"

namespace rt {

SoundGroup::SoundGroup(std::string name, std::shared_ptr<SoundContext> context)
    : name_(std::move(name)), context_(std::move(context)) {}

std::shared_ptr<Sound> SoundGroup::addSound(const std::string& key, SoundSource source) {
  auto& slot = sounds_[key];
  // The group owns its sounds, so they are handed only a weak pointer back; a shared one could
  // keep both alive for good.
  if (!slot) slot = std::make_shared<Sound>(key, std::move(source), weak_from_this(), context_);
  return slot;
}

bool SoundGroup::hasSound(const std::string& key) const {
  return sounds_.contains(key);
}

std::shared_ptr<Sound> SoundGroup::getSound(const std::string& key) const {
  auto it = sounds_.find(key);
  if (it != sounds_.end()) return it->second;
  context_->reportUnknownKey(key);
  return nullptr;
}

std::shared_ptr<Sound> SoundGroup::play(const std::string& key, const PlayOptions& options) {
  auto sound = getSound(key);
  if (sound) sound->play(options);
  return sound;
}

void SoundGroup::stop(const std::string& key) {
  if (auto sound = getSound(key)) sound->stop();
}

void SoundGroup::pause(const std::string& key) {
  if (auto sound = getSound(key)) sound->pause();
}

void SoundGroup::resume(const std::string& key) {
  if (auto sound = getSound(key)) sound->resume();
}

bool SoundGroup::isPlaying(const std::string& key) const {
  auto sound = getSound(key);
  return sound && sound->isPlaying();
}

bool SoundGroup::isPaused(const std::string& key) const {
  auto sound = getSound(key);
  return sound && sound->isPaused();
}

void SoundGroup::setMuted(bool muted) {
  // Set before the loop because applyLevel takes no argument: a sound that asks the group's
  // muted() must already see the new value.
  muted_ = muted;
  for (const auto& [key, sound] : sounds_)
    sound->applyLevel();
}

std::vector<std::string> SoundGroup::pauseAll() {
  std::vector<std::string> paused;
  for (const auto& [key, sound] : sounds_) {
    // Skipped sounds stay out of the answer, so the caller can tell the keys this call paused from
    // those it left alone.
    if (!sound->isPlaying()) continue;
    sound->pause();
    paused.push_back(key);
  }
  return paused;
}

void SoundGroup::resumeAll() {
  for (const auto& [key, sound] : sounds_)
    sound->resume();
}

void SoundGroup::stopAll() {
  for (const auto& [key, sound] : sounds_)
    sound->stop();
}

void SoundGroup::startPending() {
  for (const auto& [key, sound] : sounds_)
    sound->startPending();
}

void SoundGroup::dropEnded() {
  for (const auto& [key, sound] : sounds_)
    sound->dropEnded();
}

}  // namespace rt
