#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "components/charactercomps/WipeSpots.h"
#include "runtime/sound/Sound.h"

// The dirt the shower washes off and the wet fur it leaves, which the towel and the blower dry.
// Built on the sick look with, optionally, its own dirt and wetness lists (used as they are);
// without them it takes the look's "dirt_0", "dirt_1", … and "wetness_0", "wetness_1", …, the
// wetness dry (alpha 0) at first. Promises:
// - doWash washes off, under the shower water's shape, every soaped dirt spot (every spot with
//   noSoapNeeded): a 0.5 s fade, then it leaves the look, its burst at 0.3 s; the last one
//   reports "quest.quest_dirt", once;
// - doWash wets every wetness spot under the water that is not fully wet, re-opening
//   "quest.quest_wet" each time, fading it in over 0.5 s;
// - doWipe dries the spots under the point as wiping does (no alpha below 0) and reports
//   "quest.quest_wet" on every call that finds them all clear;
// - the wipe sound sounds only once a key is given by setWipeSoundString.
class WettingComponent : public ConditionComponent {
 public:
  struct DirtSpot {
    std::shared_ptr<rt::DisplayObject> clip;
    // Soaped: a bubble lies close enough.
    bool isWashable = false;
  };
  using Spots = std::vector<std::shared_ptr<rt::DisplayObject>>;

  WettingComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                   std::optional<Spots> dirt = std::nullopt,
                   std::optional<Spots> wetness = std::nullopt);

  void doWash(const rt::DisplayObject& hotspot);
  void doWipe(rt::Point point);
  void pauseSound();
  const std::string& wipeSoundString() const { return wipeSoundKey_; }
  void setWipeSoundString(const std::string& key);
  // The live list, shared with the dirt checker, which marks its spots soaped.
  std::vector<DirtSpot>& getDirtiness() { return dirt_; }
  bool getDirtComplete() const { return dirtComplete_; }
  bool getWetComplete() const { return wetComplete_; }

  bool noSoapNeeded = false;

 protected:
  void init() override;

 private:
  std::optional<Spots> givenDirt_, givenWetness_;
  std::vector<DirtSpot> dirt_;
  std::vector<WipeSpot> wetness_;
  bool dirtComplete_ = false;
  bool wetComplete_ = false;
  std::string wipeSoundKey_;
  std::shared_ptr<rt::Sound> wipeSound_;
};
