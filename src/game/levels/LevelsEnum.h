#pragma once

// Level ids and the map's level types; the values are used as literals wherever they occur.
struct LevelsEnum {
  static constexpr const char* PUPPY_CARE_LEVEL = "level.puppy_care";
  static constexpr const char* PUPPY_MINIGAME = "level.puppy_minigame";
  static constexpr const char* KITTY_CARE_LEVEL = "level.kitty_care";
  static constexpr const char* KITTY_MINIGAME = "level.kitty_minigame";
  static constexpr const char* HORSEY_CARE_LEVEL = "level.horsey_care";
  static constexpr const char* HORSEY_MINIGAME = "level.horsey_minigame";
  static constexpr const char* BUNNY_CARE_LEVEL = "level.bunny_care";
  static constexpr const char* BUNNY_MINIGAME = "level.bunny_minigame";
  static constexpr const char* CHIPMUNK_CARE_LEVEL = "level.chipmunk_care";
  static constexpr const char* CHIPMUNK_MINIGAME = "level.chipmunk_minigame";
  static constexpr const char* BEAR_CARE_LEVEL = "level.bear_care";
  // Catalogued, but no level carries it.
  static constexpr const char* BEAR_MINIGAME = "level.bear_minigame";
  static constexpr const char* TYPE_CARE_LEVEL = "levelsEnum.type_care_level";
  static constexpr const char* TYPE_MINIGAME = "levelsEnum.type_minigame";
  // The tag a level carries in its type and reports when it ends; a care level left by an
  // emergency exit carries the failed tag.
  static constexpr const char* LEVEL_TYPE_CARE = "care";
  static constexpr const char* LEVEL_TYPE_MINIGAME = "minigame";
  static constexpr const char* LEVEL_TYPE_FAILED = "failed";
  static constexpr const char* LEVEL_TYPE_GENERIC = "generic";
  // The map's coming-soon button, which starts nothing.
  static constexpr const char* NO_LEVEL = "levelsEnum.no_level";
};
