#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// A dog that barks twice and is answered by a cat's meow, once per resume. Promises: made through
// create, its child "bark" (the bark lines) is hidden; resume barks at 0 and 0.3 s (the lines
// shown for 0.1 s each) and meows at 1.1 s; pause cancels what is still to come, the meow
// included, and hides the lines. A dog without "bark" only sounds.
class BarkingDogComponent : public GenericComponent, public rt::TwoStep {
 public:
  BarkingDogComponent(rt::CreateKey, std::shared_ptr<rt::Container> dog);

  void pause() override;
  void resume() override;

 private:
  void init() override;
  void bark(bool shown);
  void meow();

  std::shared_ptr<rt::DisplayObject> bark_;
  bool paused_ = false;
};
