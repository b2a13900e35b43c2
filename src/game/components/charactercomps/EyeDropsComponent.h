#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "runtime/display/Geometry.h"

// The bunny's red eyes ("eyesRed") and their eye areas "eyeHotspot_0", "eyeHotspot_1", …, hidden,
// all with the spot id "eyeHotspot". Promises:
// - canUseDrops, once per pet, when the dropper's hotspot meets an eye area by bounds: the snap
//   points of every eye in order (eye 0 first, whichever was touched), after one unlockDone for
//   the eyes not touched; otherwise none;
// - doSnap: getComplete at once; the red eyes fade out over 0.5 s after 2.5 s and then
//   "quest.quest_eye_drops" is reported; a burst at (225, 225) at 2.8 s.
class EyeDropsComponent : public ConditionComponent {
 public:
  static constexpr const char* EYE_ID = "eyeHotspot";

  using ConditionComponent::ConditionComponent;

  std::optional<std::vector<rt::Point>> canUseDrops(const rt::DisplayObject& hotspot);
  void doSnap();
  bool getComplete() const { return complete_; }

  rt::Signal<const std::string&> unlockDone;

 protected:
  void init() override;

 private:
  struct Eye {
    std::shared_ptr<rt::DisplayObject> clip;
    bool checked = false;
  };

  void dropsDone();

  std::shared_ptr<rt::DisplayObject> eyesRed_;
  std::vector<Eye> eyes_;
  bool snapped_ = false;
  bool complete_ = false;
};
