#pragma once

#include <memory>

#include "components/GenericCharacterComponent.h"
#include "runtime/anim/Timeline.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/sound/Sound.h"

// The puppy's bark on the look's children "bark_0" and "bark_1", both hidden at construction:
// 0.0 and 0.4 s the first mouth, 0.2 and 0.6 s the second, 0.8 s the bark ends by itself.
// Promises:
// - startBarking does nothing while barking is disabled; otherwise it plays the bark from its
//   start and "sound.dog_bark" from its start, a bark still sounding cut off, never doubled;
// - pauseBarking holds the bark, pauses its sound and hides both mouths;
// - enableBarking and disableBarking only allow or forbid the next start; a bark goes on;
// - pause and resume are the base's and do nothing.
class BarkingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void startBarking();
  void pauseBarking();
  void enableBarking() { enabled_ = true; }
  void disableBarking() { enabled_ = false; }

  // The bark's step: shows mouth 0 or 1 and hides the other.
  void doBark(int step);

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> mouths_[2];
  bool enabled_ = true;
  rt::anim::Timeline bark_;
  // Null only when the game registered no such sound.
  std::shared_ptr<rt::Sound> sound_;
};
