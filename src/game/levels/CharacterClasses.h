#pragma once

#include <string>

#include "levels/CareLevel.h"

// The care pets by the class names the level rows give.
struct CharacterClasses {
  // None for a name that no pet class has.
  static CareLevel::CharacterClass of(const std::string& name);
};
