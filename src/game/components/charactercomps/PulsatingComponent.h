#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/lifetime/TwoStep.h"

// Cross-fades two clips one way and back for ever, one half-period each way (sine in-out), the
// first starting at alpha 0 and the second at 1; a clip is hidden while its alpha is 0.
// Promises:
// - made through create, pulsing from then on;
// - pause stops both fades and sets both alphas to 0;
// - resume pulses at once from where the clips are, so after a pause both go in step from 0;
//   a resume while pulsing starts the pulse again rather than a second one beside it.
class PulsatingComponent : public GenericComponent, public rt::TwoStep {
 public:
  static std::shared_ptr<PulsatingComponent> create(std::shared_ptr<rt::DisplayObject> first,
                                                    std::shared_ptr<rt::DisplayObject> second,
                                                    double halfPeriod);
  PulsatingComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> first,
                     std::shared_ptr<rt::DisplayObject> second, double halfPeriod);

  void pause() override;
  void resume() override;

 private:
  void init() override;
  void pulse();

  std::shared_ptr<rt::DisplayObject> clips_[2];
  double halfPeriod_;
  bool paused_ = false;
};
