/*
 * Places a star burst on a look and plays its sound. init makes the renderer, addEmitter joins the
 * one emitter to it, and showParticles then moves and starts that emitter, which is stopped again
 * when it runs empty.
 */
#include "components/charactercomps/ParticleComponent.h"

#include <utility>

#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

ParticleComponent::ParticleComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                     std::string soundKey)
    : GenericCharacterComponent(key, std::move(clip)), soundKey_(std::move(soundKey)) {}

ParticleComponent::~ParticleComponent() {
  // There is no emitter if addEmitter was never called.
  if (emitter_) emitter_->stop();
}

void ParticleComponent::init() {
  renderer_ = rt::make<rt::ParticleRenderer>();
  // The middle of the look, wherever its art puts the origin.
  const rt::Rect b = character->getBounds(character.get());
  // Bounds from -40 with width 100 put the middle at 10, where half the width alone would give 50.
  defaultX_ = b.x + b.width / 2;
  defaultY_ = b.y + b.height / 2;
}

void ParticleComponent::addEmitter(std::shared_ptr<rt::Emitter> emitter) {
  emitter_ = std::move(emitter);
  renderer_->addEmitter(emitter_);
  emitter_->emitterEmpty().add(rt::self(this), &ParticleComponent::emptied);
}

void ParticleComponent::showParticles(double x, double y) {
  if (!emitter_) return;
  character->addChild(renderer_);
  emitter_->setPosition(x == DEFAULT_BURST ? defaultX_ : x, y == DEFAULT_BURST ? defaultY_ : y);
  emitter_->start();
  SoundBootstrap::sfx()->play(soundKey_,
                              {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
}

void ParticleComponent::emptied() {
  emitter_->stop();
}
