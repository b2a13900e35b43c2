/*
 * Turns a class name from a level row into a function that builds that pet, through a fixed table.
 */
#include "levels/CharacterClasses.h"

#include <map>

#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"

namespace {

// Gives the pet classes the one signature the table can store.
template <class Pet>
std::shared_ptr<GenericCharacter> build(std::shared_ptr<rt::Clip> view) {
  return rt::create<Pet>(std::move(view));
}

const std::map<std::string, CareLevel::CharacterClass>& classes() {
  static const std::map<std::string, CareLevel::CharacterClass> table = {
      {"PuppyCharacter", build<PuppyCharacter>},       {"KittyCharacter", build<KittyCharacter>},
      {"PonyCharacter", build<PonyCharacter>},         {"BunnyCharacter", build<BunnyCharacter>},
      {"ChipmunkCharacter", build<ChipmunkCharacter>}, {"BearCharacter", build<BearCharacter>},
  };
  return table;
}

}  // namespace

CareLevel::CharacterClass CharacterClasses::of(const std::string& name) {
  // Names match exactly, case included. An unknown name yields an empty function, which
  // CareLevel::initCharacter() tests for before it calls.
  const auto found = classes().find(name);
  return found == classes().end() ? CareLevel::CharacterClass{} : found->second;
}
