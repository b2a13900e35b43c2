#pragma once

#include <memory>
#include <vector>

#include "components/charactercomps/ConditionComponent.h"
#include "runtime/display/DisplayObject.h"

// The puppy's fleas: the resting fleas the child sees ("restingFleas", one child a flea) jump off
// as the spray reaches them, and the pictures "fleas_0", "fleas_1", … of fleas leaping away show
// for 0.6 s after the spray reaches a flea, while it stays on "fleasHotspot", stepping from the
// last picture to the first every 0.6 s of spraying. Promises:
// - doSpray, every frame the spray is held, before update: each resting flea whose bounds the
//   hotspot meets fades away, and sprayed holds from the first such flea on; once no resting flea
//   is left it reports "quest.quest_spray", once. Spraying beside the fleas reports nothing. Art
//   without resting fleas counts the flea area as one;
// - update shows one picture on a spraying frame, none on the frame the 0.6 s count starts over
//   and none when not spraying; the count keeps its phase from one spray to the next;
// - hideFleas ends the spraying and hides every picture.
class FleasComponent : public ConditionComponent {
 public:
  using ConditionComponent::ConditionComponent;

  void doSpray(const rt::DisplayObject& hotspot);
  void update(double dt);
  void hideFleas();
  // The hint target, "sprayTutHotspot", hidden.
  const std::shared_ptr<rt::DisplayObject>& getHotspot() const { return tutHotspot_; }

  bool sprayed = false;
  // Set by the care stage only: its hint is stopped, its release burst given.
  bool tutDone = false;
  bool particlesDisabled = false;

 protected:
  void init() override;

 private:
  void hideAll();
  // Fades every resting flea the hotspot meets; true when it met one.
  bool sprayOff(const rt::DisplayObject& hotspot);

  std::vector<std::shared_ptr<rt::DisplayObject>> fleas_;
  std::vector<std::shared_ptr<rt::DisplayObject>> resting_;
  std::shared_ptr<rt::DisplayObject> area_, tutHotspot_;
  bool spraying_ = false;
  bool reported_ = false;
  double countdown_ = 0;
  // How long the fleas sprayed last still leap away.
  double leaping_ = 0;
};
