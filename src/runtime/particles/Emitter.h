#pragma once

#include <memory>
#include <vector>

#include "runtime/anim/Clock.h"
#include "runtime/particles/Action.h"
#include "runtime/particles/Counter.h"
#include "runtime/particles/Initializer.h"
#include "runtime/particles/Particle.h"
#include "runtime/signal/Signal.h"

namespace rt {

class ParticleRenderer;

// Makes particles as its counter says, sets them up with its initializers and changes them with
// its actions. Promises:
// - x and y are in its renderer's space, and a new particle starts there unless an initializer
//   places it; they are plain properties, so they can be tweened;
// - start() makes the counter's start count (a burst bursts again on every start) and hands the
//   emitter to the animation clock, which updates it once a frame by the scaled frame time until
//   stop(); the global time scale therefore holds it still;
// - stop() ends emission and removes every live particle at once (the empty event is not sent:
//   nothing ran out);
// - while paused nothing is made and nothing moves; start() also resumes;
// - initializers run in the order added, once per new particle; actions run in the order added,
//   on every live particle, newly made ones included, at every update; adding one twice or
//   removing one that is absent does nothing;
// - with no counter it makes nothing;
// - emitterEmpty is sent once each time the last live particle dies;
// - a dead particle's image goes back to its pool and leaves the renderer; in the steady state an
//   update allocates nothing.
// Held by a std::shared_ptr (start() throws otherwise): the clock keeps it only weakly.
class Emitter : public std::enable_shared_from_this<Emitter> {
 public:
  Emitter() = default;
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;
  virtual ~Emitter();

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x) { x_ = x; }
  void setY(double y) { y_ = y; }
  void setPosition(double x, double y) { x_ = x, y_ = y; }

  const std::shared_ptr<Counter>& counter() const { return counter_; }
  void setCounter(std::shared_ptr<Counter> counter) { counter_ = std::move(counter); }

  void addInitializer(std::shared_ptr<Initializer> initializer);
  void removeInitializer(const std::shared_ptr<Initializer>& initializer);
  bool hasInitializer(const std::shared_ptr<Initializer>& initializer) const;
  void addAction(std::shared_ptr<Action> action);
  void removeAction(const std::shared_ptr<Action>& action);
  bool hasAction(const std::shared_ptr<Action>& action) const;

  void start();
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool running() const { return running_; }
  bool paused() const { return paused_; }

  // One step of `seconds`; the clock calls it for a started emitter. Does nothing unless running
  // and not paused.
  void update(double seconds);

  const std::vector<Particle>& particles() const { return particles_; }
  Signal<>& emitterEmpty() { return emitterEmpty_; }

 private:
  friend class ParticleRenderer;

  void emit(std::size_t count);
  // Frees every particle marked dead; true when one was.
  bool removeDead();
  void release(Particle& particle);
  void showAll();

  double x_ = 0, y_ = 0;
  std::shared_ptr<Counter> counter_;
  std::vector<std::shared_ptr<Initializer>> initializers_;
  std::vector<std::shared_ptr<Action>> actions_;
  std::vector<Particle> particles_;
  bool running_ = false;
  bool paused_ = false;
  anim::TickerId ticker_;
  std::weak_ptr<ParticleRenderer> renderer_;
  Signal<> emitterEmpty_;
};

}  // namespace rt
