#pragma once

#include <memory>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "components/particlefx/ShineStar.h"
#include "runtime/display/Geometry.h"

// The pony's coat made to twinkle by the shine spray. Promises:
// - doSpray sets sprayed once the spray's hotspot meets "shineHotspot" by bounds; it stays set;
// - addShine scales the given point to stage pixels in place; on the body ("showerHotspot") and
//   at least 70 look units from every star laid, it lays a twinkling star there, fading in to
//   alpha 0.9 in 0.5 s; the first star ever reports "quest.quest_spray";
// - reset stops and removes every star; the first star is still remembered.
class ShineComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void doSpray(const rt::DisplayObject& hotspot);
  void addShine(rt::Point& point);
  // The hint target, "shineTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getPoint() const { return tutHotspot_; }
  void reset();
  const std::vector<std::shared_ptr<ShineStar>>& getStars() const { return stars_; }

  bool sprayed = false;
  // Set by the care stage only: its hint is stopped, its release burst given.
  bool tutDone = false;
  bool particlesDisabled = false;

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> shineArea_, body_, tutHotspot_;
  std::vector<std::shared_ptr<ShineStar>> stars_;
  bool firstStar_ = false;
};
