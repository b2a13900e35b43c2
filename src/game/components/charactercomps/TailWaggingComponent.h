#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "runtime/anim/Timeline.h"

// Wags the look's child "tail" from −30° to +30° in 0.35 s and back in 0.35 s (sine in-out),
// for ever, from construction. pause holds the swing where it is; resume goes on from there.
class TailWaggingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void pause() override;
  void resume() override;

 protected:
  void init() override;

 private:
  rt::anim::Timeline wag_;
};
