#pragma once

#include <memory>

#include "components/ToolContact.h"
#include "components/charactercomps/ConditionComponent.h"

// The puppy's mouth ("mouthHotspot") taking the thermometer. Promises:
// - checkCollision scales the given point to stage pixels in place, then: armed and on the
//   mouth, it reports "quest.quest_thermo" and answers the mouth's snap point, and is no longer
//   armed; not armed, it answers none; armed without contact, (0, 0) before the first reading
//   and none after it, a re-armed one included;
// - reset re-arms it for a new reading with a new report.
class ThermoComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  ToolContact::Answer checkCollision(rt::Point& point);
  void reset() { collided_ = false; }
  // The hint target, "mouthTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getHotspot() const { return tutHotspot_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> mouth_;
  std::shared_ptr<rt::DisplayObject> tutHotspot_;
  bool collided_ = false;
  // What an armed call without contact answers.
  ToolContact::Answer noContact_ = rt::Point{0, 0};
};
