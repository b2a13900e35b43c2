#pragma once

#include <memory>

#include "components/charactercomps/PolishComponent.h"

// The chipmunk's teeth, polished once per pet by the polish tool: when the hidden polished teeth
// ("fixedMouth") meet the tool's hotspot by bounds they fade in over 0.5 s after 1 s,
// "quest.quest_polish" is reported and their snap point answered; every other call answers
// none, after a reset too.
class TeethPolishComponent : public PolishComponent {
 public:
  using PolishComponent::PolishComponent;

  ToolContact::Answer polishHooves(rt::Point point, const rt::DisplayObject& hotspot) override;

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> fixedMouth_;
  bool done_ = false;
};
