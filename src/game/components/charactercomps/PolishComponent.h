#pragma once

#include <memory>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"
#include "runtime/display/Clip.h"

// The pony's dull hooves "hooves_0", "hooves_1", …, polished one per use of the polish tool.
// Promises:
// - polishHooves polishes the first dull hoof whose bounds meet the tool's hotspot (the point
//   plays no part), fading its dull look out over 0.5 s after 1 s, and answers its snap point;
//   it then answers none until reset; the last hoof reports "quest.quest_hooves";
// - none rather than a zero point whenever nothing is polished.
class PolishComponent : public ConditionComponent {
 public:
  PolishComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                  std::vector<std::shared_ptr<rt::Clip>> magnification);

  virtual ToolContact::Answer polishHooves(rt::Point point, const rt::DisplayObject& hotspot);
  void reset() { polishedThisUse_ = false; }
  const std::vector<std::shared_ptr<rt::Clip>>& getMagnification() const { return magnification_; }
  // The hint target, "polishTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }

 protected:
  void init() override;

  std::shared_ptr<rt::DisplayObject> tutHotspot_;

 private:
  struct Hoof {
    std::shared_ptr<rt::DisplayObject> clip;
    bool healed = false;
  };

  std::vector<std::shared_ptr<rt::Clip>> magnification_;
  std::vector<Hoof> hooves_;
  int remaining_ = 0;
  bool polishedThisUse_ = false;
};
