#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "components/charactercomps/BlinkSchedule.h"
#include "runtime/display/DisplayObject.h"

// The chipmunk's blinker: it blinks with the bruised closed eyes ("bruisedEyesClosed") until
// the bruise heals, then with "eyesClosed", which is hidden at construction. Blinks from
// construction on. pause and resume are the base's and do nothing.
class ChipBlinkingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  // Shows open eyes at once and holds the blinking.
  void pauseBlinking();
  // The blinks from their start at once.
  void resumeBlinking();
  // Later blinks show "eyesClosed"; the bruised eyes are hidden at once.
  void healBruise();

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> eyesClosed_;
  std::shared_ptr<rt::DisplayObject> bruisedEyesClosed_;
  std::shared_ptr<rt::DisplayObject> current_;
  BlinkSchedule blink_;
};
