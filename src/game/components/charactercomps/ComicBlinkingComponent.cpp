/*
 * Blinks a clip it is handed, not a named child of a look. The schedule is built in init because
 * shared_from_this does not work inside a constructor. It is created paused, and both init and
 * resume start it through restartLater.
 */
#include "components/charactercomps/ComicBlinkingComponent.h"

#include <utility>

#include "runtime/device/Random.h"

namespace {
constexpr double MIN_REPEAT_DELAY = 2;
constexpr double REPEAT_DELAY_SPREAD = 2;
}  // namespace

std::shared_ptr<ComicBlinkingComponent> ComicBlinkingComponent::create(
    std::shared_ptr<rt::DisplayObject> view) {
  return rt::create<ComicBlinkingComponent>(std::move(view));
}

void ComicBlinkingComponent::init() {
  view_->setVisible(false);
  // A draw of 0.25 gives 2 + 2 × 0.25 = 2.5 s, kept for the component's whole life.
  const double repeatDelay =
      MIN_REPEAT_DELAY + REPEAT_DELAY_SPREAD * rt::random(rt::RandomStream::Looks);
  blink_ = BlinkSchedule(
      shared_from_this(), [this] { view_->setVisible(true); }, [this] { view_->setVisible(false); },
      repeatDelay, false);
  blink_.restartLater();
}

ComicBlinkingComponent::ComicBlinkingComponent(rt::CreateKey,
                                               std::shared_ptr<rt::DisplayObject> view)
    : view_(std::move(view)) {}

void ComicBlinkingComponent::pause() {
  blink_.stop();
}

void ComicBlinkingComponent::resume() {
  blink_.restartLater();
}
