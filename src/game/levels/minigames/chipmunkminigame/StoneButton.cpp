/*
 * Runs a stone through lit, flicker and out, or cuts that short on a tap. The timed steps hang on
 * the steps token and the fades on light, so endSteps has to clear both before a new phase starts.
 * A tap counts only while listening is set, from showHighlight until a tap, goOut or hideLight.
 */
#include "levels/minigames/chipmunkminigame/StoneButton.h"

#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

StoneButton::StoneButton(rt::CreateKey, std::shared_ptr<rt::Clip> picture, std::string stoneType)
    : type(std::move(stoneType)), picture_(std::move(picture)) {
  addChild(picture_);
  glow = picture_->getChildByName("glow");
  stone = picture_->getChildByName("stone");
  light = picture_->getChildByName("light");
  light->setVisible(false);
  light->setAlpha(0);
}

void StoneButton::init() {
  pointer().mouseDown.add(rt::self(this), &StoneButton::onPress);
}

void StoneButton::endSteps() {
  steps = std::make_shared<int>();
  rt::tween::killTweensOf(light);
}

// Lit only when it really lights: a held stone stays dark, so nothing counts it as lit.
void StoneButton::showHighlight() {
  if (held) return;
  // Lighting a stone that is still lit or fading starts it afresh, with no old flicker left to put
  // it out early.
  endSteps();
  light->setVisible(true);
  light->setAlpha(0);
  rt::tween::to(light, FADE_TIME, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut});
  glow->setVisible(false);
  listening = true;
  isLit = true;
  rt::anim::delayedCall(highlightDuration, {steps, [this] { startFlicker(); }});
}

void StoneButton::showLight(bool shown) {
  light->setVisible(shown);
}

// The light is off at 0 and at even steps, on at odd ones. With a delta of 0.1 it is on at 0.1,
// 0.3 and 0.5 s, and goes out at 0.6 s.
void StoneButton::startFlicker() {
  rt::anim::delayedCall(0, {steps, [this] { showLight(false); }});
  for (int k = 1; k < FLICKER_STEPS; ++k)
    rt::anim::delayedCall(k * delta, {steps, [this, k] { showLight(k % 2 == 1); }});
  rt::anim::delayedCall(FLICKER_STEPS * delta, {steps, [this] { goOut(); }});
}

void StoneButton::goOut() {
  endSteps();
  listening = false;
  light->setVisible(true);
  rt::tween::to(light, FADE_TIME, {{"autoAlpha", 0}}, {.ease = rt::ease::sineInOut});
  glow->setVisible(true);
  isLit = false;
  // Dispatched last, so a listener sees the stone already out and may light it again at once.
  stoneDisabled.dispatch(type);
}

void StoneButton::onPress(rt::PointerEvent&) {
  if (!listening) return;
  listening = false;
  // Drops the pending goOut, so a tapped stone does not also report stoneDisabled.
  endSteps();
  light->setVisible(true);
  glow->setVisible(true);
  rt::tween::killTweensOf(stone);
  rt::tween::to(stone, 0.5, {{"scale", 1.2}}, {.ease = rt::ease::elasticOut});
  // The delay equals the length of the growth above, so shrinking back starts as that ends.
  rt::tween::to(stone, 0.2, {{"scale", 1}}, {.delay = 0.5, .ease = rt::ease::sineInOut});
  rt::tween::to(light, FADE_TIME, {{"autoAlpha", 0}}, {.ease = rt::ease::sineInOut});
  isLit = false;
  stoneClicked.dispatch(type);
}

// Unlike a tap or goOut, this skips the fade and dispatches nothing.
void StoneButton::hideLight() {
  endSteps();
  light->setVisible(false);
  light->setAlpha(0);
  glow->setVisible(true);
  isLit = false;
  listening = false;
}

// delta is read when the flicker starts, so a stone already lit flickers at the new pace, though
// its lit time stays as scheduled.
void StoneButton::increaseSpeed() {
  delta = ChipmunkTempo::FLICKER_STEP.next(delta);
  highlightDuration = ChipmunkTempo::HIGHLIGHT_DURATION.next(highlightDuration);
}

// Holds the timed steps only; fades run on, and held, which refuses new light, is left alone.
void StoneButton::holdSteps(bool heldNow) {
  if (heldNow)
    rt::anim::pauseDelayedCallsOf(steps);
  else
    rt::anim::resumeDelayedCallsOf(steps);
}
