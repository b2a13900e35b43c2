#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/lifetime/TwoStep.h"

// A clip that pulses in and out, d seconds a fade. Promises: made through create, the clip is
// transparent; resume starts pulses of 73/30 × d each (fade in over d, sine out; fade out over d
// from 4/3 × d, sine in); pause cancels the next pulse but lets the current one finish, so the
// clip always ends hidden. A resume while pulsing starts one pulse, not a second one beside it.
class PulsatingClipComponent : public GenericComponent, public rt::TwoStep {
 public:
  PulsatingClipComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> clip, double duration);

  void pause() override;
  void resume() override;

 private:
  void init() override;
  void pulse();

  std::shared_ptr<rt::DisplayObject> clip_;
  double duration_;
  bool paused_ = false;
};
