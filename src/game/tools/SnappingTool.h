#pragma once

#include <string>
#include <utility>

#include "runtime/anim/Timeline.h"
#include "tools/ArtTool.h"

// A tool dragged onto one spot of the pet: when the care stage finds the spot it calls animate,
// then setCoords with the spot, and the tool plays a fixed timeline and reports its completion.
// Promises:
// - animate is ignored while isAnimating; otherwise it sets isAnimating and isActive, ends the
//   drag and drops every release listener before the timeline starts, and isAnimating stays set
//   until deactivate;
// - the timeline is the tool's own: disconnect cancels it.
class SnappingTool : public ArtTool {
 public:
  using ArtTool::ArtTool;

  // The cooler and the syringe wait where they were snapped once their work is done.
  bool isIdle = false;

  void animate() override;
  virtual void setCoords(rt::Point pt) = 0;
  // A new point: the origin plus the hotspot's place in the picture.
  virtual rt::Point getHotspotPoint() const;
  void disconnect() override;

 protected:
  // Builds and starts the tool's timeline, times counted from the animate call.
  virtual rt::anim::Timeline startTimeline() = 0;
  void stopTimeline() { timeline_.kill(); }
  // The end of the work: the tool waits, no longer busy, and reports its completion.
  void reportDone();
  // A tool whose work runs in several timelines hands on the next one here, so disconnect
  // still reaches it.
  void setTimeline(rt::anim::Timeline next) { timeline_ = std::move(next); }

 private:
  rt::anim::Timeline timeline_;
};
