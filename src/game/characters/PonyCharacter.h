#pragma once

#include <memory>

#include "characters/CarePet.h"
#include "components/charactercomps/ShineComponent.h"

// The pony: muddy, wet and soapy, a dull coat for the shine spray, a broken leg, three wounds for
// plasters, dull hooves and a bandage; healthy it is dressed with hair styles and back hair. The
// last plaster cures it half a second later by itself.
class PonyCharacter : public CarePet {
 public:
  PonyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "PonyCharacter"; }
  static const PetTable& table();

  // Stops the coat's twinkling stars and lets go of the shine component, once.
  void reset() override;

 protected:
  void afterRegistration() override;

 private:
  std::shared_ptr<ShineComponent> shine_;
};
