/*
 * Slides a girl in from the left, with the target read from where she stands: art at x 120 is
 * moved to 100 by init, and resume brings her back to 120.
 */
#include "components/comiccomps/HelpingGirlComponent.h"

#include <utility>

#include "runtime/anim/Tween.h"

namespace {
constexpr double STEP = 20;
constexpr double STEP_TIME = 0.5;
}  // namespace

HelpingGirlComponent::HelpingGirlComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> girl)
    : girl_(std::move(girl)) {}

void HelpingGirlComponent::init() {
  girl_->setAlpha(0);
  girl_->setX(girl_->x() - STEP);
}

void HelpingGirlComponent::resume() {
  rt::tween::to(girl_, STEP_TIME, {{"x", girl_->x() + STEP}, {"autoAlpha", 1}},
                {.ease = rt::ease::cubicOut});
}
