#include "levels/CharacterClasses.h"

#include <map>

namespace {

// Filled as the pet classes are built (issue 16); a row whose pet is missing has no pet.
const std::map<std::string, CareLevel::CharacterClass>& classes() {
  static const std::map<std::string, CareLevel::CharacterClass> table = {};
  return table;
}

}  // namespace

CareLevel::CharacterClass CharacterClasses::of(const std::string& name) {
  const auto found = classes().find(name);
  return found == classes().end() ? CareLevel::CharacterClass{} : found->second;
}
