#pragma once

#include <array>
#include <memory>

#include "components/charactercomps/ConditionComponent.h"

// The bear's ice block ("iceberg", showing one of its pictures "ice_0" whole to "ice_3"), broken
// by three hammer swings that meet "iceHotspot" by bounds. Promises:
// - a hit with canBreak answers true and shows the next crack on the next frame; the third
//   reports "quest.quest_iceberg"; after it every swing answers false and "ice_3" stays;
// - a swing that misses, or has canBreak false, answers false and counts nothing.
class IcebergComponent : public ConditionComponent {
 public:
  static constexpr int HITS_NEEDED = 3;

  using ConditionComponent::ConditionComponent;

  bool breakIce(const rt::DisplayObject& hotspot, bool canBreak);
  bool getComplete() const { return complete_; }
  // The hint target, "iceTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }

 protected:
  void init() override;

 private:
  void showIce(int stage);

  std::array<std::shared_ptr<rt::DisplayObject>, HITS_NEEDED + 1> pictures_;
  std::shared_ptr<rt::DisplayObject> area_, tutHotspot_;
  int hits_ = 0;
  bool broken_ = false;
  bool complete_ = false;
};
