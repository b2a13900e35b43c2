#pragma once

#include <memory>
#include <string>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"
#include "tools/BandageList.h"

// One bandage of several pieces wrapped round "bandagesHotspot": each piece placed over it joins
// "bandagesContainer" and glides in 0.5 s, with "sound.plaster", to its band of the place that
// "ghostBandages" shows: the pieces in turn from the top down, each as wide as that place (and
// tall enough that the bands close up). Promises:
// - getBandages is the same shared list on every call;
// - no piece, or a point off the hotspot: nothing placed, nothing counted;
// - only the last piece sends bandagingDone (the hotspot's id), "quest.quest_bandages" and,
//   0.3 s later, a burst on the bandage area; pieces beyond the last are placed and count nothing;
// - "ghostBandages", hidden at construction, shows where the bandage goes.
class BandagesComponent : public ConditionComponent {
 public:
  BandagesComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, std::string iconKey,
                    BandageList pieces);

  const std::shared_ptr<BandageList>& getBandages() const { return pieces_; }
  const std::string& getName() const { return iconKey_; }
  bool canBandage(rt::Point point) const;
  void doBandaging(rt::Point point, const std::shared_ptr<rt::DisplayObject>& piece);
  void showGhostBandages() { ghost_->setVisible(true); }
  void hideGhostBandages() { ghost_->setVisible(false); }

  rt::Signal<const std::string&> bandagingDone;

 protected:
  void init() override;

 private:
  std::string iconKey_;
  std::shared_ptr<BandageList> pieces_;
  std::shared_ptr<rt::DisplayObject> hotspot_, ghost_;
  std::shared_ptr<rt::Container> container_;
  int remaining_ = 0;
  int total_ = 0;
};
