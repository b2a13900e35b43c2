#pragma once

#include <memory>
#include <vector>

#include "components/GenericComponent.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// Rain that flickers through its frames, the children "rain_0", "rain_1", ... (counted until a
// name is missing), with the shared "sound.rain". Promises:
// - made through create, only frame 0 shows;
// - resume continues a paused rain sound or starts it looping, then steps to the next frame
//   (after the last, frame 0) at once and every 0.05 s; a single frame keeps showing;
// - pause holds the frame shown and pauses the sound.
class RainComponent : public GenericComponent, public rt::TwoStep {
 public:
  RainComponent(rt::CreateKey, std::shared_ptr<rt::Container> rain);

  void pause() override;
  void resume() override;

 private:
  void init() override;
  void step();

  std::vector<std::shared_ptr<rt::DisplayObject>> frames_;
  std::size_t current_ = 0;
  bool paused_ = false;
};
