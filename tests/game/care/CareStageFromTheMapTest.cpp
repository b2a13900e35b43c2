/*
 * Plays the care stage through the whole game, from the cover over the map and the comic into the
 * treatment room and out again by the settings window. The fixture's helpers make up one visit:
 * enterRoom needs the map on screen and ends in CareState, expectRoom checks the display, shelf
 * and music there, and leaveBySettings goes back to level select. The tests chain these helpers,
 * so a second visit runs in the same game as the first and shows what the first left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "components/Lamp.h"
#include "levels/CareLevel.h"
#include "minigames/FromTheMap.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/IntroComicState.h"

namespace {

constexpr int PUPPY_CARE = 0;
constexpr const char* BUTTON = "ui.puppy_care_button_view";
constexpr double WINDOW_SETTLED = 1.0;

// Null when the current level is not a care level, or when there is no current level to cast.
std::shared_ptr<CareLevel> careLevel() {
  return std::dynamic_pointer_cast<CareLevel>(LevelManager::getInstance()->currentLevel());
}

template <class S>
bool currentIs() {
  // The null check comes first, so this can be polled while the map is still open and no care
  // level is current; it then just answers false.
  const auto level = careLevel();
  return level && std::dynamic_pointer_cast<S>(level->fsm.current()) != nullptr;
}

int countOf(const GameHarness& h, const std::string& className) {
  return static_cast<int>(
      h.findAll([&](const rt::DisplayObject& o) { return o.className() == className; }).size());
}

// The puppy's visit as a player makes it: the map's button, the flight, the comic's next, then
// the treatment room.
class CareStageFromTheMap : public ::testing::Test {
 protected:
  // Must stay declared before h: members are initialised in order of declaration, and h refers to
  // the harness inside run.
  FromTheMap run{PUPPY_CARE, BUTTON};
  GameHarness& h = run.h;

  void enterRoom() {
    // The button is tapped until the intro comic is the current state, so the press on its next
    // button below has something to act on.
    ASSERT_TRUE(run.tapLevelButtonUntil(currentIs<IntroComicState>));
    run.press(GenericUI::NEXT_BUTTON);
    ASSERT_TRUE(currentIs<CareState>());
    h.wait(1);
  }
  void leaveBySettings() {
    run.press(GenericUI::SETTINGS_BUTTON);
    h.wait(WINDOW_SETTLED);
    // The exit button is looked up by class name, and only after the window has had its settling
    // time.
    const auto exit = h.findAll(
        [](const rt::DisplayObject& o) { return std::string(o.className()) == "ExitGameBtn"; });
    ASSERT_FALSE(exit.empty());
    run.tapOn(*exit.front());
    h.wait(WINDOW_SETTLED);
  }
  void expectRoom() {
    const auto level = careLevel();
    ASSERT_NE(level, nullptr);
    const auto displayer = Displayer::getInstance();
    const auto background = h.findByArtKey("CareLevelBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->parent(), displayer->getLayer(Displayer::BACKGROUND_LAYER).get());
    const auto pets = displayer->getLayer(Displayer::CHARACTER_LAYER);
    ASSERT_EQ(pets->numChildren(), 2) << "one pet and one lamp";
    EXPECT_EQ(pets->getChildAt(0), level->character());
    EXPECT_EQ(pets->getChildAt(0)->className(), std::string("PuppyCharacter"));
    EXPECT_NE(std::dynamic_pointer_cast<Lamp>(pets->getChildAt(1)), nullptr);
    EXPECT_TRUE(GameHarness::shown(*level->character()));
    EXPECT_TRUE(GameHarness::shown(*level->menu));
    EXPECT_EQ(level->menu->parent(), displayer->getLayer(Displayer::MENU_LAYER).get());
    // The open tools stand behind open shutters; the held-back ones and the empty slots are shut.
    const auto& items = level->menu->getItems();
    int open = 0;
    for (int slot = 0; slot < DualColumnMenu::SLOTS; ++slot) {
      // Slots from 8 up count as shut whatever their item says, so open can reach 8 at most, and
      // only if nothing is held back.
      const bool shut = items[static_cast<std::size_t>(slot)]->restricted() || slot >= 8;
      open += shut ? 0 : 1;
      EXPECT_EQ(level->menu->shutter(slot)->frame(), shut ? WindowItem::SHUT : WindowItem::OPEN)
          << "slot " << slot;
    }
    EXPECT_GT(open, 0);
    EXPECT_LT(open, 8) << "the puppy's row holds tools back";
    EXPECT_TRUE(run.buttonShown(GenericUI::SETTINGS_BUTTON));
    EXPECT_TRUE(run.buttonShown(GenericUI::THUMBS_BUTTON));
    EXPECT_TRUE(h.isHeard("soundtrack.caring_minigame"));
    EXPECT_FALSE(h.isHeard("soundtrack.cover_minigame"));
  }
};

TEST_F(CareStageFromTheMap, TheComicsNextOpensTheRoomWithPetShelfAndLamp) {
  h.startToCover();
  run.press(GenericUI::PLAY_BUTTON);
  h.wait(12);
  enterRoom();
  expectRoom();
  EXPECT_EQ(h.analyticsCount("User entered puppy caring stage"), 1);
}

TEST_F(CareStageFromTheMap, TheSettingsExitLeavesNothingOfTheRoomAndTheNextVisitIsFresh) {
  h.startToCover();
  run.press(GenericUI::PLAY_BUTTON);
  h.wait(12);
  enterRoom();
  // A weak pointer, because a shared one held by the test would keep the pet alive and the expiry
  // check after the second visit could not pass.
  const std::weak_ptr<GenericCharacter> firstPet = careLevel()->character();
  leaveBySettings();
  EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
  EXPECT_EQ(h.findByArtKey("CareLevelBackground"), nullptr);
  EXPECT_EQ(countOf(h, "Lamp"), 0);
  EXPECT_EQ(countOf(h, "PuppyCharacter"), 0);
  // The level stays current after the exit, so its menu can still be reached; it must no longer
  // hang in a layer.
  EXPECT_EQ(careLevel()->menu->parent(), nullptr);
  EXPECT_FALSE(h.isHeard("soundtrack.caring_minigame"));
  EXPECT_EQ(h.analyticsCount("User exits puppy caring stage"), 0) << "an early exit logs nothing";

  h.wait(3);
  enterRoom();
  expectRoom();
  EXPECT_TRUE(firstPet.expired()) << "the first visit's pet is let go";
  EXPECT_EQ(h.analyticsCount("User entered puppy caring stage"), 2);
  // Still 0 right after the exit, the count has become 1 by the time the second visit stands open.
  EXPECT_EQ(h.analyticsCount("User exits puppy caring stage"), 1);
}

TEST_F(CareStageFromTheMap, EveryRoomHoldsItsOwnPetAndOnlyTheKittyShivers) {
  struct Case {
    const char* level;
    const char* pet;
  };
  const Case cases[] = {
      {"level.puppy_care", "PuppyCharacter"},       {"level.kitty_care", "KittyCharacter"},
      {"level.horsey_care", "PonyCharacter"},       {"level.bunny_care", "BunnyCharacter"},
      {"level.chipmunk_care", "ChipmunkCharacter"}, {"level.bear_care", "BearCharacter"}};
  h.startToCover();
  for (const auto& c : cases) {
    // The level is set and play started directly, without the map's button, so one test can go
    // through six rooms.
    h.game()->setLevel(c.level);
    h.game()->changeState(MossmendGame::PLAY_STATE);
    run.press(GenericUI::NEXT_BUTTON);
    ASSERT_TRUE(currentIs<CareState>()) << c.level;
    h.wait(0.5);
    const auto pets = Displayer::getInstance()->getLayer(Displayer::CHARACTER_LAYER);
    ASSERT_EQ(pets->numChildren(), 2) << c.level;
    EXPECT_EQ(std::string(pets->getChildAt(0)->className()), c.pet);
    // Both sides are compared as truth values: the tremor must be heard with the kitty and must be
    // silent with the other five pets.
    EXPECT_EQ(h.isHeard("sound.tremor"), std::string(c.pet) == "KittyCharacter") << c.level;
    leaveBySettings();
    ASSERT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE)) << c.level;
  }
}

}  // namespace
