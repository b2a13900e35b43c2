#pragma once

#include <memory>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"

// The kitty's bent whiskers "whisker_0", "whisker_1", … on its head, each with its looks
// "broken" and "fixed" (hidden) and its hit area "hotspot" (hidden). Promises:
// - straightenWhiskers starts every bent whisker whose hit area meets the straightener's hotspot
//   by bounds: it stretches to 1.5 wide in 0.8 s, then springs back straight to 1 in 0.8 s with
//   "sound.boing";
// - every spring-back that finds every whisker touched reports "quest.quest_whiskers" and asks
//   for a burst at (200, 200) 0.2 s later, so the last touches may report more than once.
class WhiskersComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void straightenWhiskers(const rt::DisplayObject& hotspot);
  // The hint target, "whiskersTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }

 protected:
  void init() override;

 private:
  struct Whisker {
    std::shared_ptr<rt::DisplayObject> clip, broken, fixed, hotspot;
    bool isStraight = false;
  };

  void springBack(int index);

  std::vector<Whisker> whiskers_;
  std::shared_ptr<rt::DisplayObject> tutHotspot_;
};
