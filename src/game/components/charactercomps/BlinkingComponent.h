#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "components/charactercomps/BlinkSchedule.h"
#include "runtime/display/DisplayObject.h"

// Blinks a look by showing its child "eyesClosed" (shown = eyes closed), from construction on;
// the child stays as the art has it until the first blink. Registered as "component.blinker".
// Promises: pause shows open eyes at once and holds the blinking; resume plays the blinks from
// their start at once, the next one 0.6 s later.
class BlinkingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void pause() override;
  void resume() override;

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> eyesClosed_;
  BlinkSchedule blink_;
};
