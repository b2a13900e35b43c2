#pragma once

#include <memory>

#include "characters/GenericCharacter.h"

class BarkingComponent;
class BlinkingComponent;
class EatingComponent;
class TailWaggingComponent;

// The puppy of the puppy game: it blinks, wags, barks when food drops, chews what it is fed and
// pulls a face at rotten food. Promises:
// - made through rt::create(view); its hotspot and disgust face start hidden;
// - the disgust face shows once until hidden, and holds barking, blinking, wagging and chewing
//   meanwhile;
// - pause holds everything but a chew already under way, whose end it no longer hears.
class Puppy : public GenericCharacter {
 public:
  static constexpr const char* VIEW = "puppygame.dog_minigame_view";

  using GenericCharacter::GenericCharacter;

  const char* className() const override { return "Puppy"; }

  void update(double) override {}
  void bark();
  void eat();
  void showDisgust();
  void hideDisgust();
  void pause();
  void resume();
  std::shared_ptr<rt::DisplayObject> getHotspot() const;

  bool isDisgusted = false;

 protected:
  void init() override;

 private:
  void onEatingFinished();
  void lookAlive();

  std::shared_ptr<EatingComponent> eater;
  std::shared_ptr<BarkingComponent> barker;
  std::shared_ptr<BlinkingComponent> blinker;
  std::shared_ptr<TailWaggingComponent> tailWagger;
  std::shared_ptr<rt::DisplayObject> disgust;
};
