/*
 * Drives the progress bar by tweening a mask over the fill, dropping life tokens and playing the
 * winning sequence. init prepares the view's parts and starts two stripes that climb in an endless
 * loop, each arrival starting the next leg. On a win, doProgressCompleteAnimation steps through
 * the frames with delayed calls, and onFramesDone then fades in the full bar and leads to
 * progressComplete.
 */
#include "levels/minigames/views/MinigameProgressBar.h"

#include <string>

#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {

// Frames 0 to 3 last 0.08 s each and later ones 0.12 s, so six frames take 4 × 0.08 + 2 × 0.12 =
// 0.56 s.
constexpr double FIRST_FRAMES_STEP = 0.08;
constexpr double LATER_FRAMES_STEP = 0.12;
constexpr int FAST_FRAMES = 4;

std::shared_ptr<rt::DisplayObject> childOf(const std::shared_ptr<rt::DisplayObject>& parent,
                                           const char* name) {
  // Gives null for a parent that is not a container, so callers treat these children as optional,
  // unlike those fetched with requireChild.
  const auto container = std::dynamic_pointer_cast<rt::Container>(parent);
  return container ? container->getChildByName(name) : nullptr;
}

void fadeOut(const std::shared_ptr<rt::DisplayObject>& object, double time, double delay,
             rt::Ease ease) {
  if (object) rt::tween::to(object, time, {{"autoAlpha", 0}}, {.delay = delay, .ease = ease});
}

}  // namespace

MinigameProgressBar::MinigameProgressBar(rt::CreateKey) : view(AssetFactory::getAsset(VIEW)) {
  addChild(view);
  setMouseEnabled(false);
  setMouseChildren(false);
}

std::shared_ptr<rt::DisplayObject> MinigameProgressBar::part(const char* name) const {
  return requireChild(*view, name, className());
}

void MinigameProgressBar::init() {
  bar = requireChild<rt::Container>(*view, "bar", className());
  barMask = part("barMask");
  barComplete = part("barComplete");
  barBackground = part("barBackground");
  hpBackground = part("hpBackground");
  bar->setMask(barMask);
  barMask->setScaleY(0);
  barComplete->setVisible(false);
  // Alpha starts at 0 as well, so the autoAlpha tween in onFramesDone has a real fade to run.
  barComplete->setAlpha(0);
  for (const auto& background : {barBackground, hpBackground})
    if (const auto glow = childOf(background, "glow")) {
      glow->setVisible(false);
      glow->setScale(0.4);
    }
  if (const auto animation = std::dynamic_pointer_cast<rt::Container>(part("barAnimation")))
    frames = numberedChildren(*animation, "anim_");
  for (const auto& frame : frames)
    frame->setVisible(false);
  const auto me = rt::self(this);
  int id = 0;
  // Ids count up from 0 in the order of the list, and both updateHealth and onTokenOut rely on id
  // and index being equal.
  for (const auto& clip : numberedChildren(*view, "hp_")) {
    auto token = rt::create<HealthToken>(std::dynamic_pointer_cast<rt::Clip>(clip), id++);
    token->animationCompleted.add(me, &MinigameProgressBar::onTokenOut);
    healthTokens.push_back(std::move(token));
  }
  // The mask is already at 0, so this moves nothing; it provides the tween that updateProgress
  // aims again.
  fill = rt::tween::to(barMask, 0.5, {{"scaleY", 0}}, {.ease = rt::ease::quadOut});
  const auto first = requireChild(*bar, "bar_0", className());
  const auto second = requireChild(*bar, "bar_1", className());
  // The first stripe starts halfway up, so the two stay half a leg apart.
  moveStripe(first, STRIPE_TIME / 2);
  moveStripe(second, STRIPE_TIME);
}

// A full leg runs from y -4 to -416, which is 412 units in 18 s or about 23 units a second. Linear
// easing keeps the pace even.
void MinigameProgressBar::moveStripe(std::shared_ptr<rt::DisplayObject> stripe, double time) {
  rt::tween::to(stripe, time, {{"x", 0}, {"y", STRIPE_TOP}},
                {.ease = rt::ease::linear,
                 .onComplete = {rt::self(this), &MinigameProgressBar::onStripeArrived, stripe}});
}

void MinigameProgressBar::onStripeArrived(std::shared_ptr<rt::DisplayObject> stripe) {
  stripe->setY(STRIPE_RESTART);
  // The first other child goes to the end of the list. The loop must stop there, since the move
  // reorders the children it is walking.
  for (const auto& other : bar->children())
    if (other != stripe) {
      bar->setChildIndex(other.get(), bar->numChildren() - 1);
      break;
    }
  moveStripe(std::move(stripe), STRIPE_TIME);
}

void MinigameProgressBar::updateProgress(double amount) {
  // The mask's scale is a fraction, so 45 percent aims for 0.45.
  fill.reaim({{"scaleY", amount / 100}});
}

void MinigameProgressBar::updateHealth(int amount) {
  // With ids 0 to 2 and an amount of 1, tokens 1 and 2 drop. The isHealthy test leaves out those
  // already lost.
  for (const auto& token : healthTokens)
    if (token->id >= amount && token->isHealthy) token->animateOut();
}

void MinigameProgressBar::onTokenOut(int id) {
  // The background slides to the token below the lost one in id: losing 2 moves it to token 1.
  // Losing 0 leaves no such token, so it goes 3 units above barBackground's y.
  const double y = id > 0 && static_cast<std::size_t>(id) <= healthTokens.size()
                       ? healthTokens[static_cast<std::size_t>(id - 1)]->getYPos()
                       : barBackground->y() - 3;
  rt::tween::to(hpBackground, 1, {{"y", y}}, {.ease = rt::ease::sineIn});
}

void MinigameProgressBar::doProgressCompleteAnimation() {
  for (const auto& background : {barBackground, hpBackground}) {
    if (const auto glow = childOf(background, "glow")) {
      glow->setVisible(true);
      rt::tween::fromTo(glow, 1, {{"scale", 0.4}}, {{"scale", 1}}, {.ease = rt::ease::elasticOut});
    }
    fadeOut(childOf(background, "shadow"), 0.5, 0, rt::ease::sineIn);
  }
  showFrame(0);
}

void MinigameProgressBar::showFrame(int index) {
  const auto i = static_cast<std::size_t>(index);
  // Ends the chain after the last frame, and at once when the view has no frames.
  if (i >= frames.size()) {
    onFramesDone();
    return;
  }
  if (i > 0) frames[i - 1]->setVisible(false);
  frames[i]->setVisible(true);
  rt::anim::delayedCall(index < FAST_FRAMES ? FIRST_FRAMES_STEP : LATER_FRAMES_STEP,
                        {rt::self(this), &MinigameProgressBar::showFrame, index + 1});
}

// The last frame stays up while the full bar fades in over it.
void MinigameProgressBar::onFramesDone() {
  const auto last = frames.empty() ? nullptr : frames.back();
  // The full bar is in at 0.2 + 0.5 = 0.7 s, and progressComplete goes out then. The last frame
  // fades from 0.75 to 1.25 s, so listeners are called while the other fades are still to run.
  rt::tween::to(barComplete, 0.5, {{"autoAlpha", 1}},
                {.delay = 0.2,
                 .ease = rt::ease::sineOut,
                 .onComplete = {rt::self(this), &MinigameProgressBar::onBarCompleteShown}});
  fadeOut(bar, 0.5, 0.2, rt::ease::sineOut);
  // last is null when there are no frames, which fadeOut accepts.
  fadeOut(last, 0.5, 0.75, rt::ease::sineOut);
  for (const auto& background : {barBackground, hpBackground}) {
    if (const auto shadow = childOf(background, "shadow"))
      rt::tween::to(shadow, 0.5, {{"autoAlpha", 1}}, {.delay = 0.7, .ease = rt::ease::sineOut});
    fadeOut(childOf(background, "glow"), 0.5, 0.7, rt::ease::sineIn);
  }
}

void MinigameProgressBar::onBarCompleteShown() {
  progressComplete.dispatch();
}
