#pragma once

#include <memory>
#include <string>

#include "characters/GenericCharacter.h"

// The pet's component of the key as the kind the care stage works with; none when the pet has no
// such component (or none of that kind), which every check of the stage reads as "not there".
template <class T>
std::shared_ptr<T> petPart(const std::shared_ptr<GenericCharacter>& pet, const std::string& key) {
  return pet ? std::dynamic_pointer_cast<T>(pet->getComponent(key)) : nullptr;
}
