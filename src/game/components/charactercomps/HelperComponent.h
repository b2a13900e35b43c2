#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/GenericCharacterComponent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/sound/Sound.h"

// The hint circles of a pet's sick look: the circles of the current helper quest pulse together,
// each until the spot it sits over is reported done. Reports no quest. Promises:
// - a pulse shows each matching circle at alpha 1 growing from scale 0 to 1 over 1 s while it
//   fades out in the second half, hidden at the end; the next pulse starts at the first update
//   after the growth has ended, so a change of quest or "quest.quest_none" lets a running pulse
//   play to its end;
// - a circle marked done finishes a running pulse and never pulses again;
// - the help sound "sound.circles" is started looping and paused at once, and nothing resumes
//   it: it is never heard.
class HelperComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  // The circle's spot id is the clip's id, which the pet sets before registering it.
  void registerHelper(std::shared_ptr<rt::DisplayObject> circle, const std::string& quest);
  void completeHelp(const std::string& id);
  void setCurrentHelperID(const std::string& quest);
  void update(double dt);
  void stopHelpSound();
  // The circles of the quest whose spots are not done yet, in the order registered.
  std::vector<std::shared_ptr<rt::DisplayObject>> openCircles(const std::string& quest) const;

 protected:
  void init() override;

 private:
  struct Circle {
    std::shared_ptr<rt::DisplayObject> clip;
    std::string quest;
    bool helpCompleted = false;
  };

  void pulseEnded();

  std::vector<Circle> circles_;
  std::string currentHelperID_;
  bool helpEnabled_ = false;
  bool pulseShowing_ = false;
  // Null only when the game registered no such sound.
  std::shared_ptr<rt::Sound> helpSound_;
};
