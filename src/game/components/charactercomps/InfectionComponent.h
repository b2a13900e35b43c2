#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The infected spots "infection_0", "infection_1", … of a sick look, rubbed clean by the
// disinfectant. Promises:
// - each call lowers by 0.1 the alpha of every spot still showing under the point (never
//   below 0); a spot at or below half alpha fades out in 0.5 s with a burst, once;
// - disinfectionDone repeats on every call for every spot at or below half alpha;
// - once no spot is above half alpha it reports "quest.quest_disinfection", once, and ignores
//   later calls; getHealed and getComplete turn true together.
class InfectionComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void doHeal(rt::Point point);
  bool getHealed() const { return healed_; }
  bool getComplete() const { return complete_; }

  rt::Signal<const std::string&> disinfectionDone;

 protected:
  void init() override;

 private:
  struct Spot {
    std::shared_ptr<rt::DisplayObject> clip;
    std::string id;
    bool isBeingCleaned = false;
  };

  std::vector<Spot> spots_;
  bool healed_ = false;
  bool complete_ = false;
};
