/*
 * Joins an emitter to its own renderer. The listener is added in init because shared_from_this
 * needs an owning shared_ptr, which does not exist yet in the constructor.
 */
#include "tools/ToolBurst.h"

#include <utility>

ToolBurst::ToolBurst(rt::CreateKey, std::shared_ptr<rt::Emitter> emitter)
    : emitter_(std::move(emitter)), renderer_(rt::make<rt::ParticleRenderer>()) {
  renderer_->addEmitter(emitter_);
}

void ToolBurst::init() {
  emitter_->emitterEmpty().add(shared_from_this(), &ToolBurst::emptied);
}

void ToolBurst::fire(rt::Container& parent, rt::Point at) {
  parent.addChild(renderer_);
  emitter_->setPosition(at.x, at.y);
  emitter_->start();
}
