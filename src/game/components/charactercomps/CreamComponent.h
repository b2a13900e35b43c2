#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"

// The blisters "blister_0", "blister_1", … (each with its own name as id) and the creams
// "cream_0", "cream_1", … that cover them, cream N over blister N; each cream holds its fill
// "inside" (alpha 0 and flat at construction) and its transparent "hotspot". Promises:
// - applyCream creams at most one blister a call: the first uncreamed cream in order whose
//   bounds meet the tool's hotspot; its fill swells to 1.2 wide in 0.5 s and settles to 1 in
//   0.2 s, "sound.cream_bloop" at 0.4 s and a burst at the cream at 0.7 s; creamDone with the
//   blister's id at once;
// - the last one reports "quest.quest_cream" at once; 0.9 s later every blister is hidden and
//   every cream fades out in 0.3 s;
// - a dropped pet runs none of these later steps.
class CreamComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void applyCream(const rt::DisplayObject& hotspot);
  bool getComplete() const { return complete_; }
  void reset() {}

  rt::Signal<const std::string&> creamDone;

 protected:
  void init() override;

 private:
  struct Cream {
    std::shared_ptr<rt::Container> clip;
    std::shared_ptr<rt::DisplayObject> inside;
    bool healed = false;
  };

  void bloop();
  void clearAway();

  std::vector<Cream> creams_;
  std::vector<std::shared_ptr<rt::DisplayObject>> blisters_;
  int remaining_ = 0;
  bool complete_ = false;
};
