/*
 * Owns the groups and the one context they all share, so a backend set there serves every group.
 * Each update makes three passes in a fixed order: pending plays start, the backend advances, and
 * ended sounds are dropped.
 */
#include "runtime/sound/SoundManager.h"

#include "runtime/sound/RecordingBackend.h"

namespace rt {

SoundManager& SoundManager::getInstance() {
  return *Singleton<SoundManager>::instance();
}

SoundManager::SoundManager(SingletonKey)
    : context_(std::make_shared<SoundContext>(std::make_shared<RecordingBackend>())) {}

std::shared_ptr<SoundGroup> SoundManager::group(const std::string& name) {
  for (const auto& g : groups_)
    if (g->name() == name) return g;
  return groups_.emplace_back(std::make_shared<SoundGroup>(name, context_));
}

std::shared_ptr<Sound> SoundManager::getSound(const std::string& key) const {
  // hasSound is asked first because a group's getSound would log the key as unknown even when a
  // later group holds it.
  for (const auto& g : groups_)
    if (g->hasSound(key)) return g->getSound(key);
  context_->reportUnknownKey(key);
  return nullptr;
}

void SoundManager::setBackend(std::shared_ptr<SoundBackend> backend) {
  // Stopping comes first, while the context still holds the old backend.
  for (const auto& g : groups_)
    g->stopAll();
  context_->setBackend(std::move(backend));
}

void SoundManager::update(double dt) {
  for (const auto& g : groups_)
    g->startPending();
  context_->backend().advance(dt);
  for (const auto& g : groups_)
    g->dropEnded();
}

}  // namespace rt
