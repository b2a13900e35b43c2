#pragma once

#include "characters/PetTable.h"

// Component makers that several pets share.
namespace pet {

// The dirt checker over the pet's showering and wetting components.
std::shared_ptr<GenericComponent> dirtChecker(const PetParts& parts);
// Wet fur whose dirt the shower washes off without soap.
std::shared_ptr<GenericComponent> wettingWithoutSoap(const PetParts& parts);

}  // namespace pet
