#include "components/charactercomps/ComicBlinkingComponent.h"

#include <utility>

#include "runtime/device/Random.h"

namespace {
constexpr double MIN_REPEAT_DELAY = 2;
constexpr double REPEAT_DELAY_SPREAD = 2;
}  // namespace

std::shared_ptr<ComicBlinkingComponent> ComicBlinkingComponent::create(
    std::shared_ptr<rt::DisplayObject> view) {
  auto component = std::make_shared<ComicBlinkingComponent>(Key{}, std::move(view));
  component->view_->setVisible(false);
  const double repeatDelay =
      MIN_REPEAT_DELAY + REPEAT_DELAY_SPREAD * rt::random(rt::RandomStream::Looks);
  ComicBlinkingComponent* raw = component.get();
  component->blink_ = BlinkSchedule(
      component, [raw] { raw->view_->setVisible(true); }, [raw] { raw->view_->setVisible(false); },
      repeatDelay, false);
  component->blink_.restartLater();
  return component;
}

ComicBlinkingComponent::ComicBlinkingComponent(Key, std::shared_ptr<rt::DisplayObject> view)
    : view_(std::move(view)) {}

void ComicBlinkingComponent::pause() {
  blink_.stop();
}

void ComicBlinkingComponent::resume() {
  blink_.restartLater();
}
