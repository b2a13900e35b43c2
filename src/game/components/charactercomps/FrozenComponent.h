#pragma once

#include <memory>

#include "components/charactercomps/ConditionComponent.h"

// The bear's frost ("frost") and ice overlay ("iceberg"), melted by the blower over
// "frostHotspot": each call on it takes 0.05 alpha off both (never below 0), and once the frost
// is under 0.15 both go to alpha 0, still visible. From then on every call reports
// "quest.quest_frost", over the frost or not.
class FrozenComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void doWipe(rt::Point point);

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> area_, frost_, iceberg_;
};
