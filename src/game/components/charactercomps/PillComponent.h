#pragma once

#include <array>
#include <memory>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The bunny's mouth taking the pill, and the droppings that follow. Promises:
// - doHeal, before the pill is given: on the mouth ("mouthHotspot") it opens the mouth and
//   answers the mouth's snap point, once per pet; after the pill was taken it shows the refusing
//   face ("nopeFace") until 0.3 s after the last call and answers none;
// - endHeal: at once pillTaken, the mouth closes, "quest.quest_pill" and the aches fade out; at
//   1.6 s action(true) and the droppings come out; at 2.9 s a burst at the mouth, action(false)
//   and isPoop. A dropped pet runs none of these steps.
class PillComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  ToolContact::Answer doHeal(rt::Point point);
  void endHeal();
  // The hint target, "mouthTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }

  bool pillTaken = false;
  bool isPoop = false;
  rt::Signal<bool> action;

 protected:
  void init() override;

 private:
  void hideNope();
  void startPoop();
  void endPoopOut();

  std::shared_ptr<rt::DisplayObject> mouth_, tutHotspot_, mouthOpen_, nopeFace_;
  std::shared_ptr<rt::DisplayObject> aches_[2];
  std::shared_ptr<rt::DisplayObject> bodyNormal_, bodyPoo_;
  std::array<std::shared_ptr<rt::DisplayObject>, 3> pooplets_;
  bool healed_ = false;
};
