#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"
#include "tools/BandageList.h"

// The chipmunk's bandages on three parts, 0 neck, 1 hand, 2 leg, each over its hotspot
// "bandagesHotspot_N" (id its own name) with its outline "ghostBandages_N" (hidden at
// construction). Seven pieces in all, whatever the lists hold. Promises:
// - a piece placed over its part's hotspot joins "bandagesContainer", glides in 0.5 s with
//   "sound.plaster" to its band of the place the part's ghost shows (the part's pieces in turn
//   from the top down, sized as a bandage's bands are; at scale 1 to the hotspot's x and y when
//   the ghost draws nothing), and sends bandagingDone (the hotspot's id), every piece;
// - the 1st, 4th and 7th piece each give a burst 0.3 s later over their part; the 7th reports
//   "quest.quest_bandages"; pieces past the 7th count nothing;
// - a part index outside 0 to 2 has no list, no area and takes no piece.
class ChipBandagesComponent : public ConditionComponent {
 public:
  static constexpr int PARTS = 3;

  ChipBandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                        std::array<std::string, PARTS> iconKeys,
                        std::array<BandageList, PARTS> pieces);

  // None for a part that does not exist.
  std::shared_ptr<BandageList> getBandages(int part) const;
  std::string getName(int part) const;
  bool canBandage(rt::Point point, int part) const;
  void doBandaging(rt::Point point, int part, const std::shared_ptr<rt::DisplayObject>& piece);
  void showGhostBandages(int part);
  void hideGhostBandages();

  rt::Signal<const std::string&> bandagingDone;

 protected:
  void init() override;

 private:
  static constexpr int PIECES = 7;

  bool exists(int part) const;

  std::array<std::string, PARTS> iconKeys_;
  std::array<std::shared_ptr<BandageList>, PARTS> pieces_;
  // Per part: the pieces it was given, and those laid on it.
  std::array<int, PARTS> bands_{}, laid_{};
  std::vector<std::shared_ptr<rt::DisplayObject>> hotspots_, ghosts_;
  std::shared_ptr<rt::Container> container_;
  int remaining_ = PIECES;
};
