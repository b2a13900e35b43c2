#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/lifetime/TwoStep.h"

// A girl who steps into the picture. Promises: made through create, she is transparent and 20 to
// the left of where the art puts her; resume brings her 20 to the right while she fades in
// (0.5 s, cubic out); pause leaves a step in progress to complete.
class HelpingGirlComponent : public GenericComponent, public rt::TwoStep {
 public:
  HelpingGirlComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> girl);

  void resume() override;

 private:
  void init() override;

  std::shared_ptr<rt::DisplayObject> girl_;
};
