#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "components/charactercomps/BlinkSchedule.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/lifetime/TwoStep.h"

// Blinks a picture's closed-eyes clip itself (shown = eyes closed). Each one draws its own repeat
// delay, 2 s plus a random 0 to 2 s, so pictures drift apart. Promises:
// - made through create; it starts open and begins blinking a random 0 to 2 s later;
// - pause shows open eyes at once and holds them, a start still waiting included;
// - resume plays the blinks from their start after a random 0 to 2 s.
class ComicBlinkingComponent : public GenericComponent, public rt::TwoStep {
 public:
  static std::shared_ptr<ComicBlinkingComponent> create(std::shared_ptr<rt::DisplayObject> view);
  ComicBlinkingComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> view);

  void pause() override;
  void resume() override;

 private:
  void init() override;

  std::shared_ptr<rt::DisplayObject> view_;
  BlinkSchedule blink_;
};
