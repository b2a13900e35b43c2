#pragma once

#include <memory>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "components/particlefx/SoapBubble.h"
#include "runtime/display/Geometry.h"

// The soap bubbles the sponge lays on the fur ("showerHotspot") and the shower rinses off.
// Promises:
// - addBubble scales the given point to stage pixels in place; on the fur and no nearer than a
//   third of a bubble's height to a bubble laid before, it lays one bubble there (jittered by up
//   to a sixth of that height), fading in from 10 above in 0.5 s, re-opens
//   "quest.quest_no_bubbles" and plays "sound.soap_bubble" or "sound.soap_bubble_3" unless a
//   bubble sound is playing; anywhere else it does nothing at all;
// - clearBubbles pops every bubble whose place lies in the shower water's shape (0.5 s, then it
//   leaves the look) and reports "quest.quest_no_bubbles" each time the last one goes.
class ShoweringComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void addBubble(rt::Point& point);
  void clearBubbles(const rt::DisplayObject& hotspot);
  const std::vector<std::shared_ptr<SoapBubble>>& getBubbles() const { return bubbles_; }

 protected:
  void init() override;

 private:
  void playBubbleSound() const;

  std::shared_ptr<rt::DisplayObject> fur_;
  std::vector<std::shared_ptr<SoapBubble>> bubbles_;
  // Made ahead and kept while refused, so a sponge held still makes no bubble a frame.
  std::shared_ptr<SoapBubble> next_;
};
