/*
 * Finds the analytics text for a level event and sends it. Each public log method fixes one Logger
 * value and goes through log, which asks textFor for the words. textFor searches a table of care
 * levels, then one of minigames, and finds nothing when the level's kind has no such event.
 */
#include "mobile/flurry/FlurryEvents.h"

#include "runtime/services/Analytics.h"

namespace {

// Rows are filled by position and every field is the same type, so two swapped texts would still
// compile.
struct CareRow {
  const char* id;
  const char* enter;
  const char* caringComplete;
  const char* clothingComplete;
  const char* exit;
};

// As with CareRow, the order of the fields decides which text belongs to which event.
struct MinigameRow {
  const char* id;
  const char* enter;
  const char* win;
  const char* lose;
  const char* restart;
  const char* exit;
};

using F = FlurryEvents;

// The level ids say horsey where the constants say PONY, so a search for one name misses the
// other.
const CareRow kCareRows[] = {
    {"level.puppy_care", F::PUPPY_CARE_ENTERED, F::PUPPY_CARE_COMPLETED,
     F::PUPPY_CLOTHING_COMPLETED, F::PUPPY_CARE_EXIT},
    {"level.kitty_care", F::KITTY_CARE_ENTERED, F::KITTY_CARE_COMPLETED,
     F::KITTY_CLOTHING_COMPLETED, F::KITTY_CARE_EXIT},
    {"level.horsey_care", F::PONY_CARE_ENTERED, F::PONY_CARE_COMPLETED, F::PONY_CLOTHING_COMPLETED,
     F::PONY_CARE_EXIT},
    {"level.bunny_care", F::BUNNY_CARE_ENTERED, F::BUNNY_CARE_COMPLETED,
     F::BUNNY_CLOTHING_COMPLETED, F::BUNNY_CARE_EXIT},
    {"level.chipmunk_care", F::CHIP_CARE_ENTERED, F::CHIP_CARE_COMPLETED,
     F::CHIP_CLOTHING_COMPLETED, F::CHIP_CARE_EXIT},
    {"level.bear_care", F::BEAR_CARE_ENTERED, F::BEAR_CARE_COMPLETED, F::BEAR_CLOTHING_COMPLETED,
     F::BEAR_CARE_EXIT},
};

// Ids here end in _minigame, so no id appears in both tables.
const MinigameRow kMinigameRows[] = {
    {"level.puppy_minigame", F::PUPPY_GAME_ENTERED, F::PUPPY_GAME_WON, F::PUPPY_GAME_LOST,
     F::PUPPY_GAME_RESTARTED, F::PUPPY_GAME_EXIT},
    {"level.kitty_minigame", F::KITTY_GAME_ENTERED, F::KITTY_GAME_WON, F::KITTY_GAME_LOST,
     F::KITTY_GAME_RESTARTED, F::KITTY_GAME_EXIT},
    {"level.horsey_minigame", F::PONY_GAME_ENTERED, F::PONY_GAME_WON, F::PONY_GAME_LOST,
     F::PONY_GAME_RESTARTED, F::PONY_GAME_EXIT},
    {"level.bunny_minigame", F::BUNNY_GAME_ENTERED, F::BUNNY_GAME_WON, F::BUNNY_GAME_LOST,
     F::BUNNY_GAME_RESTARTED, F::BUNNY_GAME_EXIT},
    {"level.chipmunk_minigame", F::CHIP_GAME_ENTERED, F::CHIP_GAME_WON, F::CHIP_GAME_LOST,
     F::CHIP_GAME_RESTARTED, F::CHIP_GAME_EXIT},
    {"level.bear_minigame", F::BEAR_GAME_ENTERED, F::BEAR_GAME_WON, F::BEAR_GAME_LOST,
     F::BEAR_GAME_RESTARTED, F::BEAR_GAME_EXIT},
};

const char* careText(const CareRow& row, FlurryEvents::Logger logger) {
  switch (logger) {
    case FlurryEvents::Logger::Enter:
      return row.enter;
    case FlurryEvents::Logger::CaringComplete:
      return row.caringComplete;
    case FlurryEvents::Logger::ClothingComplete:
      return row.clothingComplete;
    case FlurryEvents::Logger::Exit:
      return row.exit;
    // Win, Lose and Restart have no meaning for a care level and end here.
    default:
      return nullptr;
  }
}

const char* minigameText(const MinigameRow& row, FlurryEvents::Logger logger) {
  switch (logger) {
    case FlurryEvents::Logger::Enter:
      return row.enter;
    case FlurryEvents::Logger::Win:
      return row.win;
    case FlurryEvents::Logger::Lose:
      return row.lose;
    case FlurryEvents::Logger::Restart:
      return row.restart;
    case FlurryEvents::Logger::Exit:
      return row.exit;
    // CaringComplete and ClothingComplete end here, as a minigame has no such stages.
    default:
      return nullptr;
  }
}

}  // namespace

// Ids are compared by content and must match in full. Win with "level.bear_minigame" passes the
// care rows and gives "User won polar bear minigame"; Win with "level.puppy_care" finds its row,
// gets null from careText, searches on and ends at nullopt.
std::optional<std::string> FlurryEvents::textFor(Logger logger, std::string_view levelId) {
  for (const auto& row : kCareRows)
    if (levelId == row.id)
      if (const char* text = careText(row, logger)) return text;
  for (const auto& row : kMinigameRows)
    if (levelId == row.id)
      if (const char* text = minigameText(row, logger)) return text;
  return std::nullopt;
}

void FlurryEvents::log(Logger logger, const std::string& id) {
  auto& analytics = rt::Analytics::getInstance();
  // Asked first, so no lookup is made when nothing could be sent.
  if (!analytics.isSupported()) return;
  if (const auto text = textFor(logger, id)) analytics.logEvent(*text);
}

// Answered for care levels and minigames alike.
void FlurryEvents::logEnterEvent(const std::string& id) {
  log(Logger::Enter, id);
}
// Answered for care levels only; a minigame id sends nothing.
void FlurryEvents::logCaringCompleteEvent(const std::string& id) {
  log(Logger::CaringComplete, id);
}
void FlurryEvents::logClothingCompleteEvent(const std::string& id) {
  log(Logger::ClothingComplete, id);
}
// Both kinds of level have an exit text.
void FlurryEvents::logExitEvent(const std::string& id) {
  log(Logger::Exit, id);
}
// Answered for minigames only, as are the lose and restart events below.
void FlurryEvents::logWinEvent(const std::string& id) {
  log(Logger::Win, id);
}
void FlurryEvents::logLoseEvent(const std::string& id) {
  log(Logger::Lose, id);
}
void FlurryEvents::logRestartEvent(const std::string& id) {
  log(Logger::Restart, id);
}
