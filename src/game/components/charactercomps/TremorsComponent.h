#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/signal/Signal.h"
#include "runtime/sound/Sound.h"

// Shivers the look's child "head": each step moves it by a whole offset of −2 to 2 on each axis
// (0 twice as likely as each other value) in 0.1 s and back by the same in the next 0.1 s, both
// linear, then runs the next step. Registered as "component.tremors_comp" on the kitty.
// Promises:
// - it shivers silently from construction; a head found more than 3 off its home (its place at
//   construction) is put back there at the start of the next step;
// - resume plays "sound.tremor" from its start, looping, at volume 0.1, and runs a step at once,
//   also mid-step: the new step takes the head over from the one under way, so there is only
//   ever one chain of steps;
// - pause pauses the sound and dispatches tremorsStopped, on every call; the step under way
//   finishes its move back and no step follows.
class TremorsComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void pause() override;
  void resume() override;

  bool canTremor = true;
  rt::Signal<> tremorsStopped;

 protected:
  // How a kind of shiver differs: what it moves, how far, when it snaps back, how loud.
  struct Shiver {
    bool wholeClip = false;
    // Offsets are −spread + 2·spread·r, r uniform in [0, 1), truncated toward zero when whole.
    double spread = 3;
    bool wholeOffsets = true;
    double driftLimit = 3;
    double volume = 0.1;
    bool signalsStop = true;
  };

  TremorsComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, Shiver shiver);

  void init() override;

 private:
  double drawOffset() const;
  void step();
  void moveBack();
  void move(double dx, double dy, void (TremorsComponent::*then)());

  Shiver shiver_;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<rt::DisplayObject> mover_;
  double homeX_ = 0, homeY_ = 0;
  double offsetX_ = 0, offsetY_ = 0;
  // Null only when the game registered no such sound.
  std::shared_ptr<rt::Sound> sound_;
};
