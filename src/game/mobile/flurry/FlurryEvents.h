/*
 * Defines the event texts as constants and the static functions that choose and send them. The
 * level texts come in one block per animal, four for its care level and five for its minigame, and
 * the tables behind textFor tie them to level ids. A caller passes only the level id to a log
 * function; the function called decides the event. Nothing here holds state, so the calls need no
 * set order on this class's side.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The analytics vocabulary: fixed texts, filed by the service under these exact words (the odd
// "pony bunny" and "pony chipmunk" exits included, or their history splits), and the loggers'
// choice of text per level id.
class FlurryEvents {
 public:
  // Everything is static, so no object is ever needed.
  FlurryEvents() = delete;

  // The texts in this first block belong to no level id, so textFor never returns them; they have
  // to be passed to the service by name.
  static constexpr const char* GAME_STARTED = "User starts game";
  static constexpr const char* GAME_EXIT = "User exits game";
  static constexpr const char* COVER_ENTERED = "User entered cover screen";
  static constexpr const char* MAP_ENTERED = "User entered map screen";
  static constexpr const char* GALLERY_ENTERED = "User entered gallery screen";
  static constexpr const char* CAMERA_BTN_CLICKED = "User clicked camera button";

  // The pattern for each animal: entering, the two completed stages and leaving for the care
  // level, then entering, the three outcomes and leaving for the minigame. A new animal needs such
  // a block and a row in each of the two tables.
  static constexpr const char* PUPPY_CARE_ENTERED = "User entered puppy caring stage";
  static constexpr const char* PUPPY_CARE_COMPLETED = "User completed puppy caring stage";
  static constexpr const char* PUPPY_CLOTHING_COMPLETED = "User completed puppy clothing stage";
  static constexpr const char* PUPPY_CARE_EXIT = "User exits puppy caring stage";
  static constexpr const char* PUPPY_GAME_ENTERED = "User entered puppy minigame";
  static constexpr const char* PUPPY_GAME_WON = "User won puppy minigame";
  static constexpr const char* PUPPY_GAME_LOST = "User lost puppy minigame";
  static constexpr const char* PUPPY_GAME_RESTARTED = "User restarted puppy minigame";
  static constexpr const char* PUPPY_GAME_EXIT = "User exits puppy minigame";

  // Returned for "level.kitty_care" and "level.kitty_minigame".
  static constexpr const char* KITTY_CARE_ENTERED = "User entered kitty caring stage";
  static constexpr const char* KITTY_CARE_COMPLETED = "User completed kitty caring stage";
  static constexpr const char* KITTY_CLOTHING_COMPLETED = "User completed kitty clothing stage";
  static constexpr const char* KITTY_CARE_EXIT = "User exits kitty caring stage";
  static constexpr const char* KITTY_GAME_ENTERED = "User entered kitty minigame";
  static constexpr const char* KITTY_GAME_WON = "User won kitty minigame";
  static constexpr const char* KITTY_GAME_LOST = "User lost kitty minigame";
  static constexpr const char* KITTY_GAME_RESTARTED = "User restarted kitty minigame";
  static constexpr const char* KITTY_GAME_EXIT = "User exits kitty minigame";

  // Returned for the level ids that say horsey: textFor(Enter, "level.horsey_care") gives "User
  // entered pony caring stage".
  static constexpr const char* PONY_CARE_ENTERED = "User entered pony caring stage";
  static constexpr const char* PONY_CARE_COMPLETED = "User completed pony caring stage";
  static constexpr const char* PONY_CLOTHING_COMPLETED = "User completed pony clothing stage";
  static constexpr const char* PONY_CARE_EXIT = "User exits pony caring stage";
  static constexpr const char* PONY_GAME_ENTERED = "User entered pony minigame";
  static constexpr const char* PONY_GAME_WON = "User won pony minigame";
  static constexpr const char* PONY_GAME_LOST = "User lost pony minigame";
  static constexpr const char* PONY_GAME_RESTARTED = "User restarted pony minigame";
  static constexpr const char* PONY_GAME_EXIT = "User exits pony minigame";

  static constexpr const char* BUNNY_CARE_ENTERED = "User entered bunny caring stage";
  static constexpr const char* BUNNY_CARE_COMPLETED = "User completed bunny caring stage";
  static constexpr const char* BUNNY_CLOTHING_COMPLETED = "User completed bunny clothing stage";
  // Returned for Exit on "level.bunny_care". It stays distinct from the pony's own exit, which
  // reads "User exits pony caring stage".
  static constexpr const char* BUNNY_CARE_EXIT = "User exits pony bunny stage";
  static constexpr const char* BUNNY_GAME_ENTERED = "User entered bunny minigame";
  static constexpr const char* BUNNY_GAME_WON = "User won bunny minigame";
  static constexpr const char* BUNNY_GAME_LOST = "User lost bunny minigame";
  static constexpr const char* BUNNY_GAME_RESTARTED = "User restarted bunny minigame";
  static constexpr const char* BUNNY_GAME_EXIT = "User exits bunny minigame";

  // The constants say CHIP, while the level ids and most of the texts spell out chipmunk.
  static constexpr const char* CHIP_CARE_ENTERED = "User entered chipmunk caring stage";
  static constexpr const char* CHIP_CARE_COMPLETED = "User completed chipmunk caring stage";
  static constexpr const char* CHIP_CLOTHING_COMPLETED = "User completed chipmunk clothing stage";
  // Returned for Exit on "level.chipmunk_care", and again different from PONY_CARE_EXIT.
  static constexpr const char* CHIP_CARE_EXIT = "User exits pony chipmunk stage";
  static constexpr const char* CHIP_GAME_ENTERED = "User entered chipmunk minigame";
  static constexpr const char* CHIP_GAME_WON = "User won chipmunk minigame";
  static constexpr const char* CHIP_GAME_LOST = "User lost chipmunk minigame";
  static constexpr const char* CHIP_GAME_RESTARTED = "User restarted chipmunk minigame";
  static constexpr const char* CHIP_GAME_EXIT = "User exits chipmunk minigame";

  // The texts say polar bear where the level ids say only bear.
  static constexpr const char* BEAR_CARE_ENTERED = "User entered polar bear caring stage";
  static constexpr const char* BEAR_CARE_COMPLETED = "User completed polar bear caring stage";
  static constexpr const char* BEAR_CLOTHING_COMPLETED = "User completed polar bear clothing stage";
  // Has no "caring", unlike the exit texts of the puppy, kitty and pony care levels.
  static constexpr const char* BEAR_CARE_EXIT = "User exits polar bear stage";
  static constexpr const char* BEAR_GAME_ENTERED = "User entered polar bear minigame";
  static constexpr const char* BEAR_GAME_WON = "User won polar bear minigame";
  static constexpr const char* BEAR_GAME_LOST = "User lost polar bear minigame";
  static constexpr const char* BEAR_GAME_RESTARTED = "User restarted polar bear minigame";
  static constexpr const char* BEAR_GAME_EXIT = "User exits polar bear minigame";

  // Enter and Exit apply to both kinds of level, CaringComplete and ClothingComplete to care
  // levels, and Win, Lose and Restart to minigames. The switches that read this have a default, so
  // a new value compiles without a case and yields no text.
  enum class Logger { Enter, CaringComplete, ClothingComplete, Exit, Win, Lose, Restart };

  // The one text the logger sends for the level id; none for an id it does not answer.
  static std::optional<std::string> textFor(Logger logger, std::string_view levelId);

  // Each sends its text for the level id, and nothing for an id it does not answer or while the
  // analytics service is unsupported. None can fail the caller.
  static void logEnterEvent(const std::string& id);
  // Has a text for the six care levels only.
  static void logCaringCompleteEvent(const std::string& id);
  // Also for care levels only; it is a separate event from the caring one, and neither checks that
  // the other was sent.
  static void logClothingCompleteEvent(const std::string& id);
  // Like entering, has a text for both kinds of level.
  static void logExitEvent(const std::string& id);
  // From here to logRestartEvent, only the minigame ids have a text.
  static void logWinEvent(const std::string& id);
  static void logLoseEvent(const std::string& id);
  static void logRestartEvent(const std::string& id);

 private:
  // The shared path of the functions above: checks that the service is supported, looks the text
  // up and sends it if there is one.
  static void log(Logger logger, const std::string& id);
};
