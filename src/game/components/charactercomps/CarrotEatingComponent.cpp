/*
 * Runs one eating as delayed calls timed from startEating, with the carrot's moves as separate
 * tweens. The mouth and carrot steps hide their alternatives before showing one, so a single mouth
 * and a single carrot are visible at a time. The calls belong to this component, which is how
 * pause and resume reach them.
 */
#include "components/charactercomps/CarrotEatingComponent.h"

#include "data/SoundBootstrap.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr const char* CHEWS[] = {SoundBootstrap::SOUND_CARROT_CHEW_0,
                                 SoundBootstrap::SOUND_CARROT_CHEW_1,
                                 SoundBootstrap::SOUND_CARROT_CHEW_2};

}  // namespace

std::shared_ptr<rt::DisplayObject> CarrotEatingComponent::part(const std::string& name) const {
  return requireChild(*character, name, classNameOf(typeid(*this)));
}

void CarrotEatingComponent::init() {
  hideMouthAndCrumbs();
  resetCarrots();
  eatingDelay = BunnyTempo::EATING_STEP.start();
}

void CarrotEatingComponent::hideMouthAndCrumbs() {
  for (const char* name : {"crumbs_0", "crumbs_1", "crumbs_2", "mouth_0", "mouth_1"})
    part(name)->setVisible(false);
}

void CarrotEatingComponent::resetCarrots() {
  for (int i = 0; i < 4; ++i)
    part("carrot_" + std::to_string(i))->setVisible(false);
}

void CarrotEatingComponent::mouthEat(int n) {
  hideMouthAndCrumbs();
  part("mouth_" + std::to_string(n))->setVisible(true);
}

void CarrotEatingComponent::showCarrot(int n) {
  resetCarrots();
  part("carrot_" + std::to_string(n))->setVisible(true);
}

void CarrotEatingComponent::eatCrumbs(int step) {
  part("crumbs_" + std::to_string(step))->setVisible(true);
}

// "carrot_0" is the whole carrot, so bite 2 leaves "carrot_3", the piece that drops. The crumbs
// must come after mouthEat, which hides them.
void CarrotEatingComponent::bite(int n) {
  SoundBootstrap::sfx()->play(CHEWS[n]);
  mouthEat(1);
  showCarrot(n + 1);
  eatCrumbs(n);
}

void CarrotEatingComponent::dropLastPiece(double time) {
  rt::tween::to(part("carrot_3"), time, {{"y", 302}}, {.ease = rt::ease::bounceOut});
}

void CarrotEatingComponent::onEatingEnd() {
  hideMouthAndCrumbs();
  resetCarrots();
  eatingFinished.dispatch();
}

void CarrotEatingComponent::startEating() {
  // Read once for the whole eating, so increaseSpeed changes the timing of the next eating and not
  // of this one.
  const double d = eatingDelay;
  const auto me = rt::self(this);
  mouthEat(0);
  showCarrot(0);
  const auto whole = part("carrot_0");
  // The tweens of an earlier eating leave this piece and the last one moved, so both are put back
  // first.
  whole->setPosition(-50, 181);
  whole->setRotation(-120);
  const auto last = part("carrot_3");
  last->setPosition(68, 208);
  last->setRotation(0);
  rt::tween::to(whole, d + 0.2, {{"x", 73}, {"y", 227}, {"rotation", 0}},
                {.ease = rt::ease::sineInOut});
  for (int n = 0; n < 3; ++n) {
    // With d = 0.5 the bites come at 0.7, 1.7 and 2.7 s, and "mouth_0" returns between them at 1.2
    // and 2.2 s.
    rt::anim::delayedCall((2 * n + 1) * d + 0.2, {me, &CarrotEatingComponent::bite, n});
    if (n < 2)
      rt::anim::delayedCall((2 * n + 2) * d + 0.2, {me, &CarrotEatingComponent::mouthEat, 0});
  }
  rt::anim::delayedCall(6 * d + 0.2, {me, &CarrotEatingComponent::dropLastPiece, d + 0.2});
  // With d = 0.5 the drop starts at 3.2 s and lasts 0.7 s, so the end comes at 3.9 s, just as the
  // drop is over.
  rt::anim::delayedCall(7 * d + 0.4, {me, &CarrotEatingComponent::onEatingEnd});
}

void CarrotEatingComponent::increaseSpeed() {
  eatingDelay = BunnyTempo::EATING_STEP.next(eatingDelay);
}

void CarrotEatingComponent::pause() {
  rt::anim::pauseDelayedCallsOf(weak_from_this());
  hideMouthAndCrumbs();
}

void CarrotEatingComponent::resume() {
  rt::anim::resumeDelayedCallsOf(weak_from_this());
}
