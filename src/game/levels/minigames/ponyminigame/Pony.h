#pragma once

#include <memory>

#include "characters/GenericCharacter.h"

class HorseBlinkingComponent;

// The pony behind the belt: it blinks, follows the hammer with its eye and turns sad for 2 s at
// a struck cupcake. Promises: made through rt::create(view); every sad spell schedules its own
// end, so the first end of overlapping spells clears the face.
class Pony : public GenericCharacter {
 public:
  static constexpr const char* VIEW = "ponygame.pony_minigame_view";
  static constexpr double SAD_TIME = 2;
  static constexpr double EYE_STEP = 5;

  using GenericCharacter::GenericCharacter;

  const char* className() const override { return "Pony"; }

  void update(double) override {}
  void makeSad();
  // `hammer` is a point of the scene.
  void lookAtHammer(rt::Point hammer);
  void lookUp();
  void lookDown();
  bool isSad() const;
  double eyeRotation() const;

 protected:
  void init() override;

 private:
  void endSad();

  std::shared_ptr<HorseBlinkingComponent> blinker;
  std::shared_ptr<rt::DisplayObject> sad, eye;
};
