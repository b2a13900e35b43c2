/*
 * Keeps the carrot count and shows it as visible carrots and two digits. takeCarrot on a count of
 * 0 sets cartEmpty and starts the warning, which has two parts: blink steps that reschedule
 * themselves under warningSteps, and a countdown that runs in update. A new carrot or the end of
 * the countdown stops both.
 */
#include "levels/minigames/bunnyminigame/CarrotCart.h"

#include <algorithm>

#include "data/SoundBootstrap.h"
#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"

CarrotCart::CarrotCart() : view(AssetFactory::getAsset(VIEW)) {
  addChild(view);
  hotspot = view->getChildByName("hotspot");
  missing = view->getChildByName("missing");
  carrots = numberedChildren(*view, "carrot_");
  ones = numberedChildren(*view->getChild<rt::Container>("digit_one"), "number_");
  tens = numberedChildren(*view->getChild<rt::Container>("digit_ten"), "number_");
  hotspot->setVisible(false);
  missing->setVisible(false);
  setCount(0);
}

void CarrotCart::setCount(int n) {
  carrotsCount = n;
  const auto shown = static_cast<std::size_t>(std::max(0, n));
  for (std::size_t i = 0; i < carrots.size(); ++i)
    carrots[i]->setVisible(i < shown);
  for (const auto& digit : ones)
    digit->setVisible(false);
  for (const auto& digit : tens)
    digit->setVisible(false);
  const int value = std::max(0, n);
  const auto one = static_cast<std::size_t>(value % 10);
  // Only the last two digits show: 7 gives 0 and 7, 123 gives 2 and 3.
  const auto ten = static_cast<std::size_t>(value > 9 ? (value / 10) % 10 : 0);
  if (one < ones.size()) ones[one]->setVisible(true);
  if (ten < tens.size()) tens[ten]->setVisible(true);
}

std::pair<int, int> CarrotCart::digits() const {
  const auto shownIn = [](const auto& place) {
    for (std::size_t i = 0; i < place.size(); ++i)
      if (place[i]->visible()) return static_cast<int>(i);
    return -1;
  };
  return {shownIn(tens), shownIn(ones)};
}

void CarrotCart::addCarrotToCart() {
  cartEmpty = false;
  stopMissingAnim();
  setCount(carrotsCount + 1);
}

void CarrotCart::takeCarrot() {
  if (carrotsCount <= 0) {
    if (!cartEmpty) {
      cartEmpty = true;
      startMissingAnim();
    }
    return;
  }
  setCount(carrotsCount - 1);
}

void CarrotCart::startMissingAnim() {
  if (isMissingCarrots) return;
  countdown = defaultCountdown;
  isMissingCarrots = true;
  warn();
}

// One round shows the sign at once, hides it after 0.5 s and calls warn again after 1 s, so it
// blinks until stopped.
void CarrotCart::warn() {
  rt::anim::delayedCall(0, {warningSteps, [this] {
                              missing->setVisible(true);
                              SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_ALERT);
                            }});
  rt::anim::delayedCall(BLINK_TIME, {warningSteps, [this] { missing->setVisible(false); }});
  rt::anim::delayedCall(WARNING_PERIOD, {warningSteps, [this] { warn(); }});
}

void CarrotCart::stopMissingAnim() {
  isMissingCarrots = false;
  // Pending steps belong to the old token; a fresh one keeps a later warning apart from them.
  warningSteps = std::make_shared<int>();
  missing->setVisible(false);
}

void CarrotCart::update(double dt) {
  if (!isMissingCarrots) return;
  countdown -= dt;
  if (countdown >= 0) return;
  // Stopped before the dispatch, so the next update cannot report again. cartEmpty stays true,
  // which keeps takeCarrot from restarting the warning until a carrot is added.
  stopMissingAnim();
  countdownFinished.dispatch();
}

void CarrotCart::increaseSpeed() {
  // Goes 3, 2, then 1.5, the floor; a countdown already running keeps its time.
  defaultCountdown = BunnyTempo::EMPTY_CART_COUNTDOWN.next(defaultCountdown);
}

void CarrotCart::holdSteps(bool held) {
  if (held)
    rt::anim::pauseDelayedCallsOf(warningSteps);
  else
    rt::anim::resumeDelayedCallsOf(warningSteps);
}
