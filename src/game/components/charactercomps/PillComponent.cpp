/*
 * Takes the pill from mouth to droppings in timed steps. doHeal opens the mouth once; endHeal
 * closes it, sets pillTaken and schedules startPoop and endPoopOut. From then on doHeal only shows
 * the refusing face.
 */
#include "components/charactercomps/PillComponent.h"

#include "data/QuestEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double NOPE_TIME = 0.3;

// Where each pooplet lands, in the look's coordinates, and when it sets off.
struct Landing {
  double x, y, delay;
};
// One landing for each pooplet. The last sets off at 0.8 s and glides for 0.5 s, so it lands 1.3 s
// after startPoop; with startPoop at 1.6 s that makes 2.9 s, the moment endPoopOut is due.
constexpr Landing LANDINGS[] = {{447, 520, 0}, {430, 554, 0.4}, {395, 532, 0.8}};

}  // namespace

void PillComponent::init() {
  mouth_ = part("mouthHotspot");
  tutHotspot_ = hintTarget("mouthTutHotspot");
  mouthOpen_ = part("mouthOpen");
  nopeFace_ = part("nopeFace");
  aches_[0] = part("ache_0");
  aches_[1] = part("ache_1");
  bodyNormal_ = part("bodyNormal");
  bodyPoo_ = part("bodyPoo");
  for (std::size_t i = 0; i < pooplets_.size(); ++i)
    pooplets_[i] = part("pooplet_" + std::to_string(i));
}

ToolContact::Answer PillComponent::doHeal(rt::Point point) {
  if (pillTaken) {
    const auto self = rt::self(this);
    // Drops the hide still waiting from an earlier call, which would take the face away too soon.
    rt::anim::killDelayedCallsTo(self, &PillComponent::hideNope);
    nopeFace_->setVisible(true);
    rt::anim::delayedCall(NOPE_TIME, {self, &PillComponent::hideNope});
    return std::nullopt;
  }
  // healed_ is set when the mouth opens, so a second touch before endHeal answers none.
  if (healed_ || !ToolContact::shapeTest(*mouth_, point)) return std::nullopt;
  mouthOpen_->setVisible(true);
  healed_ = true;
  return ToolContact::snapPoint(*mouth_);
}

void PillComponent::endHeal() {
  pillTaken = true;
  mouthOpen_->setVisible(false);
  report(QuestEnum::QUEST_PILL);
  rt::tween::to(aches_[0], 0.5, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
  rt::tween::to(aches_[1], 0.6, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
  const auto self = rt::self(this);
  rt::anim::delayedCall(1.6, {self, &PillComponent::startPoop});
  rt::anim::delayedCall(2.9, {self, &PillComponent::endPoopOut});
}

void PillComponent::hideNope() {
  nopeFace_->setVisible(false);
}

void PillComponent::startPoop() {
  action.dispatch(true);
  bodyNormal_->setVisible(false);
  bodyPoo_->setVisible(true);
  for (std::size_t i = 0; i < pooplets_.size(); ++i) {
    const auto& landing = LANDINGS[i];
    rt::tween::to(pooplets_[i], 0.5, {{"x", landing.x}, {"y", landing.y}},
                  {.delay = landing.delay, .ease = rt::ease::sineOut});
  }
}

void PillComponent::endPoopOut() {
  burstOn(*mouth_);
  action.dispatch(false);
  bodyNormal_->setVisible(true);
  bodyPoo_->setVisible(false);
  // Set last, so isPoop is still false while action(false) is dispatched.
  isPoop = true;
}
