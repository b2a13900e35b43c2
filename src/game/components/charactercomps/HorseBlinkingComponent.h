#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "components/charactercomps/BlinkSchedule.h"
#include "runtime/display/DisplayObject.h"

// Blinks a look with an eyelid: closed is "eyesClosed" shown and "eyelid" hidden, open the
// reverse. It starts open and begins blinking by itself a random 0 to 2 s after construction.
// Promises:
// - pause (pauseBlinking) shows open eyes at once and holds them, a start still waiting
//   included;
// - resume (resumeBlinking) plays the blinks from their start after a random 0 to 2 s.
class HorseBlinkingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void pauseBlinking();
  void resumeBlinking();
  void pause() override { pauseBlinking(); }
  void resume() override { resumeBlinking(); }

 protected:
  void init() override;

 private:
  void showEyes(bool closed);

  std::shared_ptr<rt::DisplayObject> eyesClosed_;
  std::shared_ptr<rt::DisplayObject> eyelid_;
  BlinkSchedule blink_;
};
