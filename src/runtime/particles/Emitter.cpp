/*
 * Runs the life of particles from creation to the return of their images. start registers a clock
 * ticker that calls update; each update emits new particles, applies the actions, removes the dead
 * and then has the renderer place the rest. Both stop and removeDead hand images back through
 * release before the particles leave the list. The renderer is held weakly, and emission and
 * updates go on without one.
 */
#include "runtime/particles/Emitter.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/particles/ParticleRenderer.h"
#include "runtime/particles/detail/ImagePool.h"

namespace rt {

namespace {

template <class T>
void addOnce(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
  // Null items are ignored, and duplicates are judged by pointer, not by content.
  if (item && std::find(list.begin(), list.end(), item) == list.end())
    list.push_back(std::move(item));
}

}  // namespace

Emitter::~Emitter() = default;

void Emitter::addInitializer(std::shared_ptr<Initializer> initializer) {
  addOnce(initializers_, std::move(initializer));
}

void Emitter::removeInitializer(const std::shared_ptr<Initializer>& initializer) {
  std::erase(initializers_, initializer);
}

bool Emitter::hasInitializer(const std::shared_ptr<Initializer>& initializer) const {
  return std::find(initializers_.begin(), initializers_.end(), initializer) != initializers_.end();
}

void Emitter::addAction(std::shared_ptr<Action> action) {
  addOnce(actions_, std::move(action));
}

void Emitter::removeAction(const std::shared_ptr<Action>& action) {
  std::erase(actions_, action);
}

bool Emitter::hasAction(const std::shared_ptr<Action>& action) const {
  return std::find(actions_.begin(), actions_.end(), action) != actions_.end();
}

void Emitter::start() {
  const std::weak_ptr<Emitter> self = weak_from_this();
  if (self.expired()) throw std::logic_error("an emitter must be held by a std::shared_ptr");
  running_ = true;
  paused_ = false;
  // A second start keeps the existing ticker, so updates do not run twice a frame, but it still
  // emits the start count on top of the live particles.
  if (!ticker_) {
    // The callback captures a weak pointer, so the clock does not keep the emitter alive.
    ticker_ = anim::addTicker(self, [self](double seconds) {
      if (const auto emitter = self.lock()) emitter->update(seconds);
    });
  }
  if (counter_) emit(counter_->startCount());
  if (const auto renderer = renderer_.lock()) renderer->place(*this);
}

void Emitter::stop() {
  running_ = false;
  paused_ = false;
  if (ticker_) anim::removeTicker(ticker_);
  ticker_ = {};
  for (auto& p : particles_)
    release(p);
  particles_.clear();
}

void Emitter::update(double seconds) {
  if (!running_ || paused_) return;
  // Emission precedes the actions, so a new particle gets the full step: with 0.1 seconds, Age
  // leaves it at age 0.1 after its first update.
  if (counter_) emit(counter_->updateCount(seconds));
  for (auto& p : particles_) {
    for (const auto& action : actions_) {
      action->update(*this, p, seconds);
      // Later actions are skipped for a particle that has just died.
      if (p.dead) break;
    }
  }
  const bool died = removeDead();
  if (const auto renderer = renderer_.lock()) renderer->place(*this);
  // Sent last, when the loops over the particles are finished and the dead are gone. An update in
  // which nothing died sends nothing, even if the list is empty.
  if (died && particles_.empty()) emitterEmpty_.dispatch();
}

void Emitter::emit(std::size_t count) {
  const auto renderer = renderer_.lock();
  for (std::size_t i = 0; i < count; ++i) {
    // This reference points into the vector, so an initializer must not make the same emitter
    // emit: growth could leave it dangling.
    Particle& p = particles_.emplace_back();
    p.x = x_;
    p.y = y_;
    for (const auto& initializer : initializers_)
      initializer->initialize(*this, p);
    if (renderer) renderer->show(p);
  }
}

bool Emitter::removeDead() {
  bool any = false;
  for (auto& p : particles_) {
    if (!p.dead) continue;
    // Images are released before the erase, which destroys the dead entries.
    release(p);
    any = true;
  }
  if (any) std::erase_if(particles_, [](const Particle& p) { return p.dead; });
  return any;
}

void Emitter::release(Particle& p) {
  if (!p.image) return;
  // The renderer is told first, while the particle still has its image; the next line moves that
  // image to the pool.
  if (const auto renderer = renderer_.lock()) renderer->hide(p);
  if (const auto pool = p.imagePool.lock()) pool->give(p.imageClass, std::move(p.image));
  p.image.reset();
}

}  // namespace rt
