/*
 * Fills the level list in its constructor, alternating care levels, set up from data rows, with
 * minigames, which need only an id. Two counters number the levels as they are added: one runs
 * over the whole list, the other over care levels alone. The order of the calls therefore decides
 * the numbers.
 */
#include "levels/LevelCreator.h"

#include <stdexcept>
#include <string>

#include "data/LevelData.h"
#include "data/MenuData.h"
#include "levels/CareLevel.h"
#include "levels/CharacterClasses.h"
#include "levels/LevelsEnum.h"
#include "levels/minigames/bunnyminigame/BunnyMinigame.h"
#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"

LevelCreator::LevelCreator() {
  // Moving a line renumbers what follows it. HORSEY_CARE_LEVEL comes fifth and is the third care
  // level, so it gets nid 4 and careID 2; the gallery's picture table repeats these numbers by
  // hand.
  addCareLevel(LevelsEnum::PUPPY_CARE_LEVEL);
  addMinigame<PuppyMinigame>(LevelsEnum::PUPPY_MINIGAME);
  addCareLevel(LevelsEnum::KITTY_CARE_LEVEL);
  addMinigame<KittyMinigame>(LevelsEnum::KITTY_MINIGAME);
  addCareLevel(LevelsEnum::HORSEY_CARE_LEVEL);
  addMinigame<PonyMinigame>(LevelsEnum::HORSEY_MINIGAME);
  addCareLevel(LevelsEnum::BUNNY_CARE_LEVEL);
  addMinigame<BunnyMinigame>(LevelsEnum::BUNNY_MINIGAME);
  addCareLevel(LevelsEnum::CHIPMUNK_CARE_LEVEL);
  addMinigame<ChipmunkMinigame>(LevelsEnum::CHIPMUNK_MINIGAME);
  addCareLevel(LevelsEnum::BEAR_CARE_LEVEL);
}

void LevelCreator::addCareLevel(const char* id) {
  const auto* row = LevelData::getInstance()->getCareLevelVO(id);
  // A missing row stops the whole construction, before a level is made or a counter moves.
  if (!row) throw std::logic_error(std::string("LevelCreator: no care level row for ") + id);
  auto level = rt::create<CareLevel>();
  level->setId(row->id());
  level->nid = levelCounter;
  level->careID = careIterator;
  level->setCharacter(CharacterClasses::of(row->characterClass()), row->character(),
                      row->characterXPos(), row->characterYPos());
  level->setComics(row->comicsVect());
  level->setRestrictions(row->restrictions());
  level->setTools(MenuData::getInstance()->getMenuList(row->menuID()));
  levels_.push_back(level);
  ++levelCounter;
  ++careIterator;
}

// Defined here because only this file's constructor instantiates it. It leaves careIterator alone,
// so care numbers stay consecutive across minigames.
template <class Minigame>
void LevelCreator::addMinigame(const char* id) {
  auto level = rt::create<Minigame>();
  level->setId(id);
  level->nid = levelCounter;
  levels_.push_back(level);
  ++levelCounter;
}
