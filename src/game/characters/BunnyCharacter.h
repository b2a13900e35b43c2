#pragma once

#include <memory>

#include "characters/CarePet.h"
#include "components/charactercomps/PulsatingComponent.h"

// The bunny: locked in a cage, muddy and wet, thistle balls in its fur, red sore eyes, sleepy
// eye rheum and a stomach ache that a pill and the droppings after it cure. While the droppings
// come out it holds its eyes still and its ache stops pulsing.
class BunnyCharacter : public CarePet {
 public:
  static constexpr double ACHE_HALF_PERIOD = 1;

  BunnyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "BunnyCharacter"; }
  static const PetTable& table();

 protected:
  void beforeRegistration() override;

 private:
  void onPillAction(bool started);

  std::shared_ptr<PulsatingComponent> ache_;
};
