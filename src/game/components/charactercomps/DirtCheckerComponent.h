#pragma once

#include <memory>

#include "components/charactercomps/ConditionComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/WettingComponent.h"

// Marks dirt soaped where the sponge's bubbles cover it. Promises:
// - checkDirt soaps every dirt spot with a bubble nearer than half its larger side (the two
//   compared in the spot's parent, across parents through the stage), then, when no spot left is
//   unsoaped, reports "quest.quest_bubbles", on every such call, no dirt at all included;
// - isSoapAndDirt is false before the first checkDirt, with no dirt left or any dirt at alpha 0,
//   and otherwise whether every spot is soaped.
class DirtCheckerComponent : public ConditionComponent {
 public:
  DirtCheckerComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                       std::shared_ptr<ShoweringComponent> showering,
                       std::shared_ptr<WettingComponent> wetting);

  void checkDirt();
  bool isAllSoapedUp() const;
  bool isSoapAndDirt() const;

  // Set by the care stage only, once it has given its sponge-release burst.
  bool particlesDisabled = false;

 private:
  std::shared_ptr<ShoweringComponent> showering_;
  std::shared_ptr<WettingComponent> wetting_;
  bool checked_ = false;
};
