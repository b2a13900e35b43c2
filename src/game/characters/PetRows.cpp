/*
 * Makes the components that several pets share and that need more than a single clip to set up.
 */
#include "characters/PetRows.h"

#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "data/ToolsEnum.h"

namespace pet {

// Both look-ups throw unless the components were kept before, so a pet's table must list bathing
// and wetting above this row.
std::shared_ptr<GenericComponent> dirtChecker(const PetParts& parts) {
  return rt::create<DirtCheckerComponent>(
      parts.sick(), parts.component<ShoweringComponent>(ToolsEnum::BATHING_COMPONENT),
      parts.component<WettingComponent>(ToolsEnum::WETTING_COMPONENT));
}

std::shared_ptr<GenericComponent> wettingWithoutSoap(const PetParts& parts) {
  auto wetting = rt::create<WettingComponent>(parts.sick());
  // The flag is set after creation, so the component's constructor and init cannot depend on it.
  wetting->noSoapNeeded = true;
  return wetting;
}

}  // namespace pet
