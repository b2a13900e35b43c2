#pragma once

#include <memory>

#include "characters/CarePet.h"

// The puppy: muddy and soapy, feverish, three wounds, fleas, an infected scratch and a bandaged
// leg; healthy it wags its tail. Its step also moves the fleas.
class PuppyCharacter : public CarePet {
 public:
  PuppyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "PuppyCharacter"; }
  static const PetTable& table();

  void update(double dt) override;
};
