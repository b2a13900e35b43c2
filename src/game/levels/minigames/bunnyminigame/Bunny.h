#pragma once

#include <memory>

#include "characters/GenericCharacter.h"
#include "runtime/signal/Signal.h"

class CarrotEatingComponent;
class HorseBlinkingComponent;

// The bunny beside the cart: hungry, it asks for food on every frame; told to eat, it eats one
// carrot and is hungry again. Promises: made through rt::create(view); pause holds its eating and
// its blinking, resume lets them go on.
class Bunny : public GenericCharacter {
 public:
  static constexpr const char* VIEW = "bunnygame.bunny_minigame_view";

  using GenericCharacter::GenericCharacter;

  const char* className() const override { return "Bunny"; }

  void update(double dt) override;
  void eat();
  void increaseSpeed();
  void pause();
  void resume();
  const std::shared_ptr<CarrotEatingComponent>& getEater() const { return eater; }

  bool isHungry = true;
  rt::Signal<> requestFood;

 protected:
  void init() override;

 private:
  void onEatingFinished() { isHungry = true; }

  std::shared_ptr<HorseBlinkingComponent> blinker;
  std::shared_ptr<CarrotEatingComponent> eater;
};
