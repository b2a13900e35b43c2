#pragma once

#include <memory>

#include "tools/SnappingTool.h"

// The thermometer: its tip goes into the mouth, the reading rises, it lifts out, shows the
// reading (the action), its bulb pulses, and it fades away 6 s after animate (the completion).
class ThermometerTool : public SnappingTool {
 public:
  ThermometerTool();

  void activate() override;
  // The bulb, which goes into the mouth.
  rt::Point workingEnd() override { return getHotspotPoint(); }
  void deactivate() override;
  // Puts the tip on the point: the picture shifts by the tip's place. Once per reading.
  void setCoords(rt::Point pt) override;

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  void measure();
  void showReading();
  void finish();

  std::shared_ptr<rt::Container> active_;
  std::shared_ptr<rt::DisplayObject> passive_;
  std::shared_ptr<rt::DisplayObject> barMask_;
  bool moved = false;
};
