#pragma once

#include <memory>
#include <string>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The chipmunk's black eye ("eyeHotspot"), healed once by the cooler: the healed eye
// ("fixedEye") fades in over 0.5 s, "quest.quest_disinfection" is reported, bruiseHealed and then
// bruiseDone("bruise") are dispatched, and the burst comes 1.5 s later. doHeal answers the
// bruise's snap point on that contact and none on every other call.
class BruiseComponent : public ConditionComponent {
 public:
  static constexpr const char* BRUISE_ID = "bruise";

  using ConditionComponent::ConditionComponent;

  ToolContact::Answer doHeal(rt::Point point);

  rt::Signal<> bruiseHealed;
  rt::Signal<const std::string&> bruiseDone;

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> eye_;
  std::shared_ptr<rt::DisplayObject> fixedEye_;
  bool healed_ = false;
};
