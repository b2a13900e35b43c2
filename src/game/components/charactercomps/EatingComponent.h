#pragma once

#include <array>
#include <memory>

#include "components/GenericCharacterComponent.h"
#include "runtime/anim/Timeline.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/signal/Signal.h"

// The puppy's chewing on the look's children "bark_1", "crumbs_0" to "crumbs_2", "tongue_0" and
// "tongue_1", all hidden at construction. Each step hides the six and shows its own one:
//   0.0 mouth, 0.2 crumbs 0, 0.4 mouth, 0.6 crumbs 1, 0.8 mouth, 1.0 crumbs 2, 1.2 none,
//   1.7 tongue 0, 1.9 tongue 1, 2.1 tongue 0, 2.3 tongue 1, 2.5 none and eatingFinished;
// each crumbs step plays "sound.puppy_chew_" and its number, overlapping allowed. Promises:
// - startEating plays the sequence from its start, also while it runs;
// - pauseEating holds it and hides the six, without eatingFinished;
// - pause and resume are the base's and do nothing.
class EatingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void startEating();
  void pauseEating();

  // The sequence's steps; the mouth shows whatever step it is given.
  void doBark(int step);
  void eatCrumbs(int step);
  void showTongue(int step);

  rt::Signal<> eatingFinished;

 protected:
  void init() override;

 private:
  void hideAll();
  void finish();

  std::shared_ptr<rt::DisplayObject> mouth_;
  std::array<std::shared_ptr<rt::DisplayObject>, 3> crumbs_;
  std::array<std::shared_ptr<rt::DisplayObject>, 2> tongues_;
  rt::anim::Timeline eating_;
};
