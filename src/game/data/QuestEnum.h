/*
 * Gathers compile-time text constants under one name, with no state and no behaviour. They are
 * plain character pointers, so == between two of them compares addresses; compare them through
 * std::string or by content when the text may come from elsewhere.
 */
#pragma once

// The quest keys: the strings by which pets, their components, the restrictions and the care
// stage name one condition to cure.
struct QuestEnum {
  // Each value is "quest." followed by the constant's own name in lower case, so QUEST_EYE_DROPS
  // reads "quest.quest_eye_drops". A new key should keep to this pattern and stay distinct from
  // the rest.
  static constexpr const char* QUEST_BUBBLES = "quest.quest_bubbles";
  static constexpr const char* QUEST_DIRT = "quest.quest_dirt";
  static constexpr const char* QUEST_WET = "quest.quest_wet";
  static constexpr const char* QUEST_THERMO = "quest.quest_thermo";
  static constexpr const char* QUEST_INJECTION = "quest.quest_injection";
  static constexpr const char* QUEST_SPRAY = "quest.quest_spray";
  static constexpr const char* QUEST_DISINFECTION = "quest.quest_disinfection";
  static constexpr const char* QUEST_BANDAGES = "quest.quest_bandages";
  static constexpr const char* QUEST_THISTLES = "quest.quest_thistles";
  static constexpr const char* QUEST_XRAY = "quest.quest_xray";
  static constexpr const char* QUEST_WHISKERS = "quest.quest_whiskers";
  static constexpr const char* QUEST_PLASTERS = "quest.quest_plasters";
  static constexpr const char* QUEST_HOOVES = "quest.quest_hooves";
  static constexpr const char* QUEST_POLISH = "quest.quest_polish";
  static constexpr const char* QUEST_CREAM = "quest.quest_cream";
  static constexpr const char* QUEST_CAGE = "quest.quest_cage";
  static constexpr const char* QUEST_EYE_DROPS = "quest.quest_eye_drops";
  static constexpr const char* QUEST_EYE_WIPE = "quest.quest_eye_wipe";
  static constexpr const char* QUEST_PILL = "quest.quest_pill";
  static constexpr const char* QUEST_POOP = "quest.quest_poop";
  static constexpr const char* QUEST_ICEBERG = "quest.quest_iceberg";
  static constexpr const char* QUEST_FROST = "quest.quest_frost";
  // Switches the pet's hint circles off; never reported.
  static constexpr const char* QUEST_NONE = "quest.quest_none";
  static constexpr const char* QUEST_AIR = "quest.quest_air";
  // A key in its own right: nothing here ties it to QUEST_BUBBLES, and code that handles one does
  // not thereby handle the other.
  static constexpr const char* QUEST_NO_BUBBLES = "quest.quest_no_bubbles";
};
