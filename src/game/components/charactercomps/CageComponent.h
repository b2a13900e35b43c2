#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"

// The bunny's cage: locks "lock_N" (looks "normal" and "broken") on chains "chain_N", each
// snapped at its hidden area "lockHotspot_N" (id its own name), and the cage "cageDoor",
// "cageFront" and "cageBack". Promises:
// - doSnap breaks the first whole lock whose area meets the pliers' hotspot by bounds, one a
//   call, and answers true: the broken lock falls 200 and turns as it fades, the chain falls and
//   fades, unlockDone with the area's id, "sound.break_lock";
// - the last lock bursts and reports "quest.quest_cage" at once; 0.7 s later the door slides
//   open in 0.5 s and the cage fades away in the next 0.5 s; a dropped pet's cage stays shut;
// - no whole lock under the pliers: false.
class CageComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  bool doSnap(const rt::DisplayObject& hotspot);
  bool getComplete() const { return complete_; }
  void reset() {}

  rt::Signal<const std::string&> unlockDone;

 protected:
  void init() override;

 private:
  struct Lock {
    std::shared_ptr<rt::DisplayObject> hotspot;
    std::shared_ptr<rt::Container> lock;
    std::shared_ptr<rt::DisplayObject> chain;
    bool snapped = false;
  };

  void openCage();

  std::vector<Lock> locks_;
  std::shared_ptr<rt::DisplayObject> door_, front_, back_;
  int remaining_ = 0;
  bool complete_ = false;
};
