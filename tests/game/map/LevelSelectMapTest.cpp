/*
 * Runs the level-selection map by itself on a 1024 by 768 stage and checks which levels it
 * unlocks, how its buttons look and what a press reports. Completion flags go into AppData first
 * and the map is created afterwards, because unlocking follows the flags found at creation. Most
 * tests then let 1.5 s of pop-in animation pass, since scales and presses are judged on settled
 * buttons. Tests that press also put the map in a scroller on the menu layer, where it can receive
 * input.
 */
#include "levels/levelselect/LevelSelectMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "MapStageTest.h"
#include "components/ScrollableLevelSelect.h"
#include "levels/LevelsEnum.h"

namespace {

class LevelSelectMapTest : public MapStageTest {
 protected:
  void SetUp() override {
    MapStageTest::SetUp();
    startStage(1024, 768);
  }
  // Writes just the indices that the vector covers, so an empty vector leaves the record
  // untouched. Call it before creating the map.
  void save(const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i)
      AppData::getInstance()->storeLevelCompletion(static_cast<int>(i), flags[i]);
  }
  // The map in a scroller on the menu layer, moved so that map x shows at stage x.
  void showOnStage(double mapX = 0) {
    // With mapX 0, stage and map coordinates agree, so a tap at (126, 417) hits what lies there on
    // the map. With mapX -2000, map x 2564 shows at stage x 564.
    scroller = ScrollableLevelSelect::create(map, true, false);
    scroller->setLimit(map->getWidth());
    map->setX(mapX);
    layer(Displayer::MENU_LAYER)->addChild(scroller);
  }
  // Searches the whole event log for a start, so a sound that has already ended still counts, and
  // so does one begun before the press.
  bool heard(const std::string& key) const {
    for (const auto& e : sound->events())
      if (e.key == key && e.action == rt::RecordingBackend::Action::Start) return true;
    return false;
  }

  std::shared_ptr<LevelSelectMap> map;
  std::shared_ptr<ScrollableLevelSelect> scroller;
};

TEST_F(LevelSelectMapTest, SavedFlagsUnlockTheLevelsInSequence) {
  const std::vector<bool> none;
  const std::vector<bool> firstFour = {true, true, true, true};
  const std::vector<bool> allEleven(11, true);
  const std::vector<bool> gap = {true, false, true};
  const std::vector<bool> tooLong(14, true);
  struct Case {
    const char* what;
    // Held by reference, so the vectors must be named locals that outlive the table.
    const std::vector<bool>& flags;
    // Button indices, where -1 in current or next means that the map returns a null button.
    int reachableUpTo, current, next;
  };
  const Case cases[] = {
      {"fresh record", none, 0, 0, 0},
      {"buttons 0 to 3 done", firstFour, 4, 4, 4},
      {"all eleven levels done", allEleven, 11, 11, 11},
      {"a hole in the flags", gap, 1, 1, 1},
      {"more flags than buttons", tooLong, 11, -1, -1},
  };
  for (const auto& c : cases) {
    save(c.flags);
    map = LevelSelectMap::create();
    waitFor(1.5);  // the pop-ins
    const auto& buttons = map->buttons();
    // A fatal check, because the loop below indexes twelve buttons.
    ASSERT_EQ(buttons.size(), 12u);
    for (int i = 0; i < 12; ++i) {
      // Unlocking stops at the first level not done. Flags {true, false, true} make buttons 0 and
      // 1 reachable, while button 2 stays locked at scale 0.7 although its own flag is set.
      const bool reachable = i <= c.reachableUpTo;
      const auto& b = *buttons[static_cast<std::size_t>(i)];
      EXPECT_EQ(b.unplayable(), !reachable) << c.what << ", button " << i;
      EXPECT_DOUBLE_EQ(b.scaleX(), reachable ? 1 : 0.7) << c.what << ", button " << i;
    }
    const auto current = map->getCurrentLevelButton();
    const auto next = map->getNextLevelButton();
    EXPECT_EQ(current, c.current < 0 ? nullptr : buttons[static_cast<std::size_t>(c.current)])
        << c.what;
    EXPECT_EQ(next, c.next < 0 ? nullptr : buttons[static_cast<std::size_t>(c.next)]) << c.what;
    restart();
    startStage(1024, 768);
  }
}

TEST_F(LevelSelectMapTest, TheButtonsLookShowsProgressWingsAndTheLock) {
  save({true});
  map = LevelSelectMap::create();
  waitFor(1.5);
  // Looks for a part directly in the button's picture and then inside its "unfinished" container.
  // The casts are unchecked, so this relies on the view being child 1 of the button and the
  // picture being the view's first child.
  const auto part = [&](int i, const char* name) {
    const auto& view = *map->buttons()[static_cast<std::size_t>(i)]->getChildAt(1);
    const auto& picture = static_cast<const rt::Container&>(view).getChildAt(0);
    auto pic = std::static_pointer_cast<rt::Container>(picture);
    if (auto child = pic->getChildByName(name)) return child;
    return pic->getChild<rt::Container>("unfinished")->getChildByName(name);
  };
  EXPECT_TRUE(part(0, "finished")->visible());
  EXPECT_FALSE(part(0, "unfinished")->visible());
  // With level 0 done, button 1 is the current one: it is unfinished, carries the wings and has no
  // lock, while button 2 gets no wings.
  EXPECT_TRUE(part(1, "unfinished")->visible());
  EXPECT_TRUE(part(1, "wings")->visible());
  EXPECT_DOUBLE_EQ(part(1, "wings")->scaleX(), 1);
  EXPECT_FALSE(part(2, "wings")->visible());
  EXPECT_FALSE(part(1, "lock")->visible());
  EXPECT_TRUE(part(11, "lock")->visible());
}

TEST_F(LevelSelectMapTest, CompletingStoresAllTwelveFlagsButUnlocksOnlyAtTheNextWalk) {
  struct Case {
    const char* id;
    std::vector<bool> stored;
  };
  // Completing the puppy level sets flag 0 and no other. The empty choice and an unknown id must
  // leave all twelve flags false.
  std::vector<bool> puppyDone(12, false);
  puppyDone[0] = true;
  const Case cases[] = {{LevelsEnum::PUPPY_CARE_LEVEL, puppyDone},
                        {LevelsEnum::NO_LEVEL, std::vector<bool>(12, false)},
                        {"level.nowhere", std::vector<bool>(12, false)}};
  for (const auto& c : cases) {
    save(std::vector<bool>(12, false));
    // Saves the cleared flags, so that what is read after the restart can differ from them only
    // through updateButtonsState.
    AppData::getInstance()->saveData();
    map = LevelSelectMap::create();
    map->updateButtonsState(c.id);
    // The completion is stored, but this map keeps button 1 locked. The map created after the
    // restart reads the flag and unlocks it.
    EXPECT_TRUE(map->buttons()[1]->unplayable()) << c.id;
    map.reset();
    restart();
    startStage(1024, 768);
    EXPECT_EQ(AppData::getInstance()->getLevelsCompletion(), c.stored) << c.id;
    map = LevelSelectMap::create();
    EXPECT_EQ(map->buttons()[1]->unplayable(), !c.stored[0]) << c.id;
    map.reset();
    restart();
    startStage(1024, 768);
  }
}

TEST_F(LevelSelectMapTest, PressesReportReachableAndUnreachableLevelsApart) {
  map = LevelSelectMap::create();
  showOnStage();
  std::vector<std::tuple<std::string, double, double, std::string>> selected;
  std::vector<rt::Point> hints;
  map->levelSelectedSignal.add(map, [&](std::string id, double x, double y, std::string type) {
    selected.emplace_back(id, x, y, type);
  });
  map->tutorialNeededSignal.add(map, [&](double x, double y) { hints.push_back({x, y}); });
  waitFor(1.5);

  host->tap({126, 417});  // button 1, not reachable yet
  EXPECT_TRUE(heard(SoundBootstrap::SOUND_LEVEL_BUTTON));
  EXPECT_TRUE(heard(SoundBootstrap::SOUND_SOAP_BUBBLE_2));
  // The hint comes with a delay, so it is looked for only after this wait.
  waitFor(0.3);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_DOUBLE_EQ(hints[0].x, 126);
  EXPECT_DOUBLE_EQ(hints[0].y, 417);
  EXPECT_TRUE(selected.empty());

  host->tap({496, 658});               // button 0
  EXPECT_FALSE(scroller->dragging());  // a level button keeps its press from the map
  // The two waits bracket the report of a choice: nothing after 0.25 s, exactly one report by 0.35
  // s.
  waitFor(0.25);
  EXPECT_TRUE(selected.empty());
  waitFor(0.1);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], std::make_tuple(std::string(LevelsEnum::PUPPY_CARE_LEVEL), 496.0, 658.0,
                                         std::string(LevelsEnum::TYPE_CARE_LEVEL)));
}

TEST_F(LevelSelectMapTest, SeenAsAPlainButtonALevelButtonReportsReachablePresses) {
  map = LevelSelectMap::create();
  showOnStage();
  waitFor(1.5);
  int plain = 0;
  // The cast picks the pressed signal as GenericButton declares it, which is what code sees that
  // knows only the base type.
  for (const int i : {0, 1})
    static_cast<GenericButton&>(*map->buttons()[i]).pressed.add(map, [&] { ++plain; });

  host->tap({126, 417});  // button 1, not reachable yet
  waitFor(0.4);
  EXPECT_EQ(plain, 0);
  host->tap({496, 658});  // button 0
  waitFor(0.4);
  EXPECT_EQ(plain, 1);
}

TEST_F(LevelSelectMapTest, WithEverythingDoneTheComingSoonButtonIsCurrentYetDoesNothing) {
  save(std::vector<bool>(11, true));
  map = LevelSelectMap::create();
  showOnStage(-2000);
  waitFor(1.5);
  const auto comingSoon = map->buttons()[11];
  ASSERT_EQ(map->getCurrentLevelButton(), comingSoon);
  int reports = 0;
  map->levelSelectedSignal.add(map, [&](std::string, double, double, std::string) { ++reports; });
  map->tutorialNeededSignal.add(map, [&](double, double) { ++reports; });
  // Counted after the pop-ins, so a difference at the end can come only from the press.
  const auto eventsBefore = sound->events().size();
  host->press({2564 - 2000, 535});
  EXPECT_TRUE(scroller->dragging());  // the press reaches the map
  EXPECT_DOUBLE_EQ(comingSoon->scaleX(), 1);
  host->release({2564 - 2000, 535});
  waitFor(1);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(sound->events().size(), eventsBefore);
}

TEST_F(LevelSelectMapTest, HighlightPulsesFromTheCurrentScaleAndBack) {
  map = LevelSelectMap::create();
  waitFor(1.5);
  const auto button = map->buttons()[0];
  const double start = host->time();
  button->doHighlight();
  // Waits are measured from one start time, so rounding up to whole frames does not add up. The
  // pulse peaks at 1.2 after 0.2 s and is back at 1 after 0.5 s.
  waitUntil(start + 0.2);
  EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
  waitUntil(start + 0.5);
  EXPECT_DOUBLE_EQ(button->scaleX(), 1);
}

TEST_F(LevelSelectMapTest, VisibleLimitsAndWidthAreInMapUnits) {
  map = LevelSelectMap::create();
  EXPECT_NEAR(map->getWidth(), 2900, 4);
  // Moving the map 700 to the left shows map x 700 at the left edge and 700 + 1024 = 1724 at the
  // right one.
  map->setX(-700);
  EXPECT_DOUBLE_EQ(map->getXLimits().x, 700);
  EXPECT_DOUBLE_EQ(map->getXLimits().y, 1724);
}

}  // namespace
