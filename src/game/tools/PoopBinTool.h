#pragma once

#include <memory>

#include "tools/SlidingTray.h"
#include "tools/SnappingTool.h"

// The poop bag: the bag is carried while a bin slides up from the bottom edge; once the droppings
// are found the bag ties itself up, flies over the bin and drops in, and the tool reports its
// completion 2.2 s after animate. Promises:
// - the bag, not the tool object, follows the finger; getPoint, setCoords and getHotspotPoint
//   speak of the bag in the tools layer's space, wherever the tool object itself stands;
// - the bag drops to where the bin stood at animate.
class PoopBinTool : public SnappingTool {
 public:
  PoopBinTool();

  void activate() override;
  void deactivate() override;
  const rt::Point& getPoint() override;
  // The bag jumps to the point; the flight starts from there.
  void setCoords(rt::Point pt) override;
  rt::Point getHotspotPoint() const override { return carriedHotspotPoint(); }
  void wrapUp();
  void unwrap();
  const std::shared_ptr<rt::Clip>& getTray() const { return tray_.clip(); }

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  SlidingTray tray_;
  std::shared_ptr<rt::DisplayObject> opened_;
  std::shared_ptr<rt::DisplayObject> wrapped_;
};
