/*
 * Shows a splash picture and signals when its time is up. init starts a one-shot timer whose end
 * drops the timer and dispatches preloadCompleted; resize is separate and needs the object to be
 * on a stage.
 */
#include "components/display/MobileSplashScreen.h"

#include <algorithm>

#include "mobile/utils/DisplayUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Self.h"

MobileSplashScreen::MobileSplashScreen(rt::CreateKey, std::shared_ptr<rt::Clip> view)
    : view_(std::move(view)) {}

std::shared_ptr<MobileSplashScreen> MobileSplashScreen::create(std::shared_ptr<rt::Clip> view) {
  return rt::create<MobileSplashScreen>(std::move(view));
}

void MobileSplashScreen::init() {
  addChild(view_);
  timer_ = rt::OneShotTimer::create(DURATION_SECONDS);
  timer_->completed().addOnce(rt::self(this), &MobileSplashScreen::onTimerComplete);
  timer_->start();
}

void MobileSplashScreen::onTimerComplete() {
  timer_.reset();
  preloadCompleted.dispatch();
}

void MobileSplashScreen::resize() {
  const rt::Stage* stage = this->stage();
  if (!stage) return;
  // Width is taken as the longer side whatever way the screen is reported, so 750 × 1334 is laid
  // out as 1334 × 750.
  const double longer = std::max(stage->fullScreenWidth(), stage->fullScreenHeight());
  const double shorter = std::min(stage->fullScreenWidth(), stage->fullScreenHeight());
  // Back to 1 before measuring, or a second resize would take the already scaled height as the
  // natural one.
  setScale(1);
  const double naturalHeight = height();
  if (naturalHeight > 0) setScale(shorter / naturalHeight);
  setX((longer - width()) / 2);
  setY((shorter - height()) / 2);
  if (const auto logo = view_->getChildByName("logo"))
    logo->setX(logo->x() + DisplayUtils::LEFT_OFFSET);
}
