#pragma once

#include <array>
#include <memory>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The bunny's droppings, collected once by the poop bin. wrapPoop, on the droppings
// ("poopHotspot"), hides the three pooplets and answers the droppings' snap point, once per pet;
// endPoop bursts at the mouth and reports "quest.quest_poop".
class PoopComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  ToolContact::Answer wrapPoop(rt::Point point);
  void endPoop();
  // The hint target, "poopTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> poop_, tutHotspot_, mouth_;
  std::array<std::shared_ptr<rt::DisplayObject>, 3> pooplets_;
  bool healed_ = false;
};
