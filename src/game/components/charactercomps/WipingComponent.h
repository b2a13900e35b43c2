#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "components/charactercomps/WipeSpots.h"
#include "runtime/sound/Sound.h"

// The bunny's eye rheum "eyeRheum_0", "eyeRheum_1", … (ids "rheum_0", …), wiped off as the towel
// dries fur, with "sound.wipe". A spot that starts to fade sends its burst and unlockDone with
// its id, once; every call that finds them all clear reports "quest.quest_eye_wipe".
class WipingComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void doWipe(rt::Point point);
  void pauseSound();
  bool getComplete() const { return complete_; }

  rt::Signal<const std::string&> unlockDone;

 protected:
  void init() override;

 private:
  std::vector<WipeSpot> rheum_;
  std::shared_ptr<rt::Sound> sound_;
  bool complete_ = false;
};
