#pragma once

#include <memory>
#include <string>

#include "characters/CarePet.h"

// The kitty: muddy, wet and soapy, thistles in its fur, a fever that makes its head shiver, a
// broken leg, bent whiskers and a wound to bandage. It shivers from the start and only starts
// to blink once the injection has stopped the shiver.
class KittyCharacter : public CarePet {
 public:
  KittyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "KittyCharacter"; }
  static const PetTable& table();

  // Stops the shiver and its sound, which lets the kitty blink; safe to call again.
  void reset() override;
  // The shiver that every reset stops starts again.
  void enterRoom() override;

 protected:
  void beforeRegistration() override;

 private:
  void onInjectionComplete(const std::string& quest);
  void onTremorsStop();
};
