#pragma once

#include <memory>

#include "characters/CarePet.h"

// The chipmunk: muddy, wet and soapy, a bruised black eye for the cold pack, blisters for the
// cream, three broken bones bandaged in three parts and dull teeth; healthy it is dressed with
// hair styles. Once the eye heals it blinks with its healed eyes.
class ChipmunkCharacter : public CarePet {
 public:
  ChipmunkCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "ChipmunkCharacter"; }
  static const PetTable& table();

 protected:
  void beforeRegistration() override;

 private:
  void onBruiseHeal();
};
