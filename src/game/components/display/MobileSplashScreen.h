#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/services/OneShotTimer.h"
#include "runtime/signal/Signal.h"

// The splash picture shown while the game starts. Promises:
// - from its creation, preloadCompleted fires once after 3 s of real time (the tween time scale
//   does not hold it back);
// - resize fits the picture to the full screen's height, centred on the longer side, with its
//   `logo` moved right by the left offset of the centred design area.
class MobileSplashScreen : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double DURATION_SECONDS = 3.0;

  MobileSplashScreen(rt::CreateKey, std::shared_ptr<rt::Clip> view);
  static std::shared_ptr<MobileSplashScreen> create(std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "MobileSplashScreen"; }

  void resize();

  rt::Signal<> preloadCompleted;

 private:
  void init() override;
  void onTimerComplete();

  std::shared_ptr<rt::Clip> view_;
  std::shared_ptr<rt::OneShotTimer> timer_;
};
