#pragma once

#include <memory>
#include <string>

#include "characters/CarePet.h"

// The polar bear: frozen in a block of ice, frosty, muddy and wet, colourful thistles in its fur,
// blisters, two infected scratches and two wounds for plasters, and short of breath until the
// breathing mask helps. The ice melts away once its frost is blown off; the last plaster cures it
// half a second later by itself.
class BearCharacter : public CarePet {
 public:
  static constexpr double ICE_FADE = 0.3;
  static constexpr double BREATH_FADE = 0.4;

  BearCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "BearCharacter"; }
  static const PetTable& table();

  // Each breath of the mask shows the breathing clip, the next one hides it again.
  void toggleBreathing() override;

 protected:
  void beforeRegistration() override;
  void afterRegistration() override;

 private:
  void hideWater(const std::string& quest);
};
