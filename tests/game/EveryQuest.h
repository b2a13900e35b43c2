/*
 * Gives tests one shared list of the quests, without the "none" entry, so that they need not
 * repeat it.
 */
#pragma once

#include <string>
#include <vector>

#include "data/QuestEnum.h"

// Every quest a pet can hold (not "quest.quest_none"), for tests that finish or check them all.
inline const std::vector<std::string>& everyQuest() {
  // Built on the first call and shared by constant reference afterwards. The list is kept by hand,
  // so a new quest must be added here; the level data test expects 24 distinct entries plus the
  // "none" quest, 25 in all.
  static const std::vector<std::string> quests = {
      QuestEnum::QUEST_BUBBLES,      QuestEnum::QUEST_DIRT,      QuestEnum::QUEST_WET,
      QuestEnum::QUEST_THERMO,       QuestEnum::QUEST_INJECTION, QuestEnum::QUEST_SPRAY,
      QuestEnum::QUEST_DISINFECTION, QuestEnum::QUEST_BANDAGES,  QuestEnum::QUEST_THISTLES,
      QuestEnum::QUEST_XRAY,         QuestEnum::QUEST_WHISKERS,  QuestEnum::QUEST_PLASTERS,
      QuestEnum::QUEST_HOOVES,       QuestEnum::QUEST_POLISH,    QuestEnum::QUEST_CREAM,
      QuestEnum::QUEST_CAGE,         QuestEnum::QUEST_EYE_DROPS, QuestEnum::QUEST_EYE_WIPE,
      QuestEnum::QUEST_PILL,         QuestEnum::QUEST_POOP,      QuestEnum::QUEST_ICEBERG,
      QuestEnum::QUEST_FROST,        QuestEnum::QUEST_AIR,       QuestEnum::QUEST_NO_BUBBLES};
  return quests;
}
