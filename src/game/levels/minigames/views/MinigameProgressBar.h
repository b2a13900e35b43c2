#pragma once

#include <memory>
#include <vector>

#include "levels/minigames/components/HealthToken.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The run's vertical bar: a fill that follows the score, life tokens that fall away with the
// misses, and a celebration when the run is won. Promises:
// - made through rt::create(), complete: tokens wrapped, frames hidden, fill empty, stripes moving;
// - takes no presses; a game's pause does not touch it;
// - every updateProgress heads the fill from where it is to the new fraction in 0.5 s;
// - progressComplete once the full-bar picture has faded in after doProgressCompleteAnimation;
// - everything it runs ends with it.
class MinigameProgressBar : public rt::Container, public rt::TwoStep {
 public:
  static constexpr const char* VIEW = "minigameui.progress_bar_view";
  static constexpr double STRIPE_TOP = -416;
  static constexpr double STRIPE_RESTART = -4;
  static constexpr double STRIPE_TIME = 18;

  explicit MinigameProgressBar(rt::CreateKey);

  const char* className() const override { return "MinigameProgressBar"; }

  // amount: percent, 0 to 100.
  void updateProgress(double amount);
  // amount: the points left; every healthy token from that id on animates out.
  void updateHealth(int amount);
  void doProgressCompleteAnimation();

  const std::vector<std::shared_ptr<HealthToken>>& tokens() const { return healthTokens; }

  rt::Signal<> progressComplete;

 private:
  void init() override;
  std::shared_ptr<rt::DisplayObject> part(const char* name) const;
  void moveStripe(std::shared_ptr<rt::DisplayObject> stripe, double time);
  void onStripeArrived(std::shared_ptr<rt::DisplayObject> stripe);
  void onTokenOut(int id);
  void showFrame(int index);
  void onFramesDone();
  void onBarCompleteShown();

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::Container> bar;
  std::shared_ptr<rt::DisplayObject> barMask, barComplete, barBackground, hpBackground;
  std::vector<std::shared_ptr<rt::DisplayObject>> frames;
  std::vector<std::shared_ptr<HealthToken>> healthTokens;
  rt::tween::Tween fill;
};
