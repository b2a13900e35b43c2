/*
 * Raises a carrot or the mole behind the mound's foreground and reports what becomes of the
 * carrot. A carrot leaves in one of three ways: a press sends moundClicked, its lifetime ends in
 * removeCarrot, or a mole takes it. The last two sink it and end in dispatchRemoval, which sends
 * carrotRemoved. Delayed calls owned by the mound time these steps.
 */
#include "levels/minigames/bunnyminigame/EarthMound.h"

#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr rt::Point CARROT_START = {-7, 35};
constexpr double CARROT_UP = -15;
constexpr double SUNK = 55;
constexpr double MOLE_DOWN = 40;
constexpr double MOLE_UP = -52;

}  // namespace

EarthMound::EarthMound(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)),
      view(AssetFactory::getAsset(VIEW)),
      container(rt::make<rt::Container>()) {
  addChild(view);
  const auto foreground = view->getChildByName("foreground");
  const auto mask = view->getChildByName("moundMask");
  container->setMask(mask);
  // The container goes just under the foreground, so whatever rises in it comes up from behind.
  view->addChildAt(container, view->getChildIndex(foreground.get()));
  view->setChildIndex(foreground.get(), view->numChildren() - 1);
}

void EarthMound::init() {
  pointer().mouseDown.add(rt::self(this), &EarthMound::onMouseDown);
}

void EarthMound::addCarrot(const std::shared_ptr<CarrotItem>& carrot) {
  container->addChild(carrot);
  carrot->setPosition(CARROT_START.x, CARROT_START.y);
  rt::tween::to(carrot, 0.5, {{"y", CARROT_UP}}, {.ease = rt::ease::circOut});
  carrotAvailable = true;
  currentItem = carrot;
  // At the starting values a random_() of 0.5 gives 5 + 0.5 · 8 = 9 s.
  carrotLifetime = baseCarrotLifetime + random_() * offsetCarrotLifetime;
  rt::anim::delayedCall(carrotLifetime, {rt::self(this), &EarthMound::removeCarrot});
}

void EarthMound::onMouseDown(rt::PointerEvent&) {
  if (!currentItem || !carrotAvailable) return;
  const auto carrot = currentItem;
  moundClicked.dispatch(carrot, rt::self(this));
  currentItem.reset();
  carrotAvailable = false;
  // Left pending, this call would later sink whichever carrot the mound holds next.
  rt::anim::killDelayedCallsTo(rt::self(this), &EarthMound::removeCarrot);
}

void EarthMound::removeCarrot() {
  if (!currentItem) return;
  carrotAvailable = false;
  fadeTaken();
  sink(0);
}

// A carrot that no longer comes out goes pale at once, so it never looks like one that does.
void EarthMound::fadeTaken() {
  if (currentItem) currentItem->setAlpha(TAKEN_ALPHA);
}

void EarthMound::sink(double delay) {
  rt::tween::to(currentItem, 0.5, {{"y", SUNK}},
                {.delay = delay, .ease = rt::ease::cubicOut, .onComplete = {rt::self(this), [this] {
                                                                              // While a mole is visiting, the removal waits for
                                                                              // hideMole, so the carrot is reported once the mole
                                                                              // has gone down.
                                                                              if (!addingMole)
                                                                                dispatchRemoval();
                                                                            }}});
}

void EarthMound::dispatchRemoval() {
  mole.reset();
  if (!currentItem) return;
  const auto carrot = currentItem;
  carrotRemoved.dispatch(carrot, rt::self(this));
  currentItem.reset();
}

void EarthMound::addMole(const std::shared_ptr<Mole>& visitor) {
  const auto me = rt::self(this);
  addingMole = true;
  carrotAvailable = false;
  fadeTaken();
  // The mole now decides when the carrot goes, so its own lifetime must not sink it as well.
  rt::anim::killDelayedCallsTo(me, &EarthMound::removeCarrot);
  mole = visitor;
  container->addChild(visitor);
  visitor->setPosition(0, MOLE_DOWN);
  if (currentItem) {
    const auto ease = rt::ease::sineInOut;
    rt::tween::killTweensOf(currentItem, {"rotation"});
    for (double start : {0.0, 0.4}) {
      rt::tween::to(currentItem, 0.1, {{"rotation", -10}}, {.delay = start, .ease = ease});
      rt::tween::to(currentItem, 0.2, {{"rotation", 10}}, {.delay = start + 0.1, .ease = ease});
      rt::tween::to(currentItem, 0.1, {{"rotation", 0}}, {.delay = start + 0.3, .ease = ease});
    }
    sink(0.8);
  }
  rt::tween::to(visitor, 0.5, {{"y", MOLE_UP}}, {.delay = 1.3, .ease = rt::ease::circOut});
  rt::anim::delayedCall(1.55, {me, &EarthMound::moleSound});
  rt::anim::delayedCall(1.8, {me, &EarthMound::showMole});
}

void EarthMound::moleSound() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_MOLE);
}

void EarthMound::showMole() {
  if (!mole) return;
  const double y = mole->y();
  // Moves the mole out of the masked container at the height it has reached, so the mask no longer
  // cuts it.
  addChild(mole);
  mole->setScale(1);
  mole->setPosition(0, y);
  mole->startedHiding.addOnce(rt::self(this), &EarthMound::hideMole);
  mole->showPaws();
}

void EarthMound::hideMole(std::shared_ptr<Mole> hiding) {
  container->addChild(hiding);
  // Cancels the mole's inner scale: 0.5 inside gives 2 here, 1 in all.
  hiding->setScale(1 / hiding->getInsideScale());
  hiding->reset();
  addingMole = false;
  rt::tween::to(hiding, 0.5, {{"y", MOLE_DOWN}}, {.ease = rt::ease::sineIn});
  // Timed to the 0.5 s descent, so the mole is let go when it is down. If the mound held no
  // carrot, nothing is reported.
  rt::anim::delayedCall(0.5, {rt::self(this), &EarthMound::dispatchRemoval});
}

void EarthMound::increaseSpeed() {
  // Counts from the next carrot on; the base goes 5, 4, 3, 2, 1, then stays at 0.6.
  baseCarrotLifetime = BunnyTempo::CARROT_LIFETIME_BASE.next(baseCarrotLifetime);
  offsetCarrotLifetime = BunnyTempo::CARROT_LIFETIME_SPREAD.next(offsetCarrotLifetime);
}

void EarthMound::pause() {
  // Holds only calls owned by this mound, such as the carrot's lifetime and the mole's timed
  // steps.
  rt::anim::pauseDelayedCallsOf(weak_from_this());
  if (!mole) return;
  rt::tween::pauseTweensOf(mole);
  mole->pause();
}

void EarthMound::resume() {
  rt::anim::resumeDelayedCallsOf(weak_from_this());
  if (!mole) return;
  rt::tween::resumeTweensOf(mole);
  mole->resume();
}
