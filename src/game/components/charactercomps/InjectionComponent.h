#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The wounds "wound_0", "wound_1", … of a sick look, each treated by one use of the syringe.
// Promises:
// - doInjection treats the first untreated wound under the point, in order, and answers its
//   snap point; it then answers none until reset re-arms it, so each use treats one wound;
// - a treated wound fades to alpha 0 in 0.5 s and stays visible; its burst comes 0.6 s later,
//   injectionDone with its id at once, and the last one reports "quest.quest_injection";
// - with every wound treated it answers none, reset or not.
class InjectionComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  ToolContact::Answer doInjection(rt::Point point);
  void reset() { injected_ = false; }

  rt::Signal<const std::string&> injectionDone;

 protected:
  void init() override;

 private:
  struct Wound {
    std::shared_ptr<rt::DisplayObject> clip;
    std::string id;
    bool healed = false;
  };

  std::vector<Wound> wounds_;
  bool injected_ = false;
  int woundsLeft_ = 0;
};
