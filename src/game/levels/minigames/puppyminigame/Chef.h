#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// The puppy game's chef: turns left and right at random and now and then reaches out a hand.
// Promises:
// - made through rt::create(random), mirrored once and idle;
// - while idle both countdowns run; a reach arms 0.2 s after it starts (canInteract) and lasts
//   until endInteraction, which starts a new idle spell; the turn countdown keeps its time
//   across a reach.
class Chef : public rt::Container, public rt::TwoStep {
 public:
  static constexpr const char* VIEW = "puppygame.chef_view";
  static constexpr const char* IDLE_STATE = "chef.state_idle";
  static constexpr const char* INTERACT_STATE = "chef.state_interact";

  Chef(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "Chef"; }

  void update(double time);
  void endInteraction();
  // The reaching hand's hit box.
  std::shared_ptr<rt::DisplayObject> getHotspot() const;

  bool canInteract = false;
  std::string currentState = IDLE_STATE;
  double flipCounter = 0;
  double interactCounter = 0;
  double baseFlipSpeed = 0.5;
  double offsetFlipSpeed = 3;
  double baseInteractSpeed = 1;
  double offsetInteractSpeed = 2;

 private:
  void init() override;
  void flip();
  void enterIdle();
  void enterInteract();
  void armReach();

  std::function<double()> random_;
  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> handAction, handIdle;
};
