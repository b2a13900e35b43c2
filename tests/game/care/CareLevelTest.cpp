/*
 * Checks how a care level holds shelf tools back until quests are reported, and how it starts over
 * on each visit. Levels are built from their data rows, put through the visit's opening steps, and
 * then told of finished quests through liftRestriction. The results are read from the items'
 * restricted flags, the shutter frames and the count of shutter sounds. The later tests follow the
 * pet through repeated visits: when it is built, when it is released and who hears of its cure
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CareStageTest.h"
#include "characters/GenericCharacter.h"
#include "data/LevelData.h"
#include "data/MenuData.h"
#include "data/QuestEnum.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "runtime/anim/Tween.h"

namespace {

using Q = QuestEnum;

// A pet that wags for ever from the moment it is built, as the real pets' looks do.
class WaggingPet : public GenericCharacter {
 public:
  WaggingPet(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
      : GenericCharacter(key, std::move(view)) {}

 protected:
  void init() override {
    GenericCharacter::init();
    // A repeat of -1 never ends, so this tween is still running when the next visit replaces the
    // pet. That lets a test see whether a live animation keeps the old pet in memory.
    rt::tween::to(character, 0.35, {{"rotation", 30}}, {.repeat = -1, .yoyo = true});
  }
};

class CareLevelTest : public CareStageTest {
 protected:
  // A care level made from its row as the level creator makes it, at the start of a visit.
  std::shared_ptr<CareLevel> levelOf(const char* id, CareLevel::CharacterClass pet = {}) {
    // The id must name an existing row, since the result is used at once.
    const auto* row = LevelData::getInstance()->getCareLevelVO(id);
    auto level = rt::create<CareLevel>();
    level->setId(row->id());
    level->setCharacter(std::move(pet), "menu.sponge_icon", row->characterXPos(),
                        row->characterYPos());
    level->setRestrictions(row->restrictions());
    level->setTools(MenuData::getInstance()->getMenuList(row->menuID()));
    layer(Displayer::MENU_LAYER)->addChild(level->menu);
    return level;
  }
  // Calling this again on the same level begins another visit, which is how the tests get shut
  // tools and a new pet without building a new level.
  static void startVisit(CareLevel& level) {
    level.resetLevel();
    level.initCharacter();
    level.menu->animateIn();
    level.applyRestrictions();
  }
  // Ids come in shelf order, so the expected lists must follow it too. This reads the restricted
  // flag, which changes at once, while the shutter's picture needs a moment to follow.
  static std::vector<std::string> shut(const CareLevel& level) {
    std::vector<std::string> ids;
    for (const auto& item : level.menu->getItems())
      if (item->restricted()) ids.push_back(item->id());
    return ids;
  }
  // Runs one frame first so that a sound asked for just now is counted. The count also includes
  // sounds from earlier frames of the same stage.
  int windowSounds() {
    frames(1);
    return startsOf(SoundBootstrap::SOUND_WINDOW);
  }
};

TEST_F(CareLevelTest, TheBearsIceBlockOpensFiveToolsWithSixShutterSounds) {
  const auto bear = levelOf("level.bear_care");
  startVisit(*bear);
  EXPECT_EQ(shut(*bear),
            (std::vector<std::string>{
                "tools.shower_tool", "tools.blower_tool", "tools.aerosol_tool", "tools.plier_tool",
                "tools.disinfection_tool", "tools.plaster_tool", "tools.cream_tool"}));
  bear->liftRestriction(Q::QUEST_ICEBERG);
  // Seven were shut and five opened, which leaves two, each waiting for a quest of its own.
  EXPECT_EQ(shut(*bear), (std::vector<std::string>{"tools.plaster_tool", "tools.cream_tool"}));
  // The pliers open for their own entry and again with the group: six plays of the one shutter
  // sound in one moment, which restart it and are heard once.
  EXPECT_EQ(windowSounds(), 1);
  bear->liftRestriction(Q::QUEST_THISTLES);
  EXPECT_EQ(shut(*bear), std::vector<std::string>{"tools.plaster_tool"});
  bear->liftRestriction(Q::QUEST_DISINFECTION);
  EXPECT_TRUE(shut(*bear).empty());
  wait(0.2);
  for (int slot = 0; slot < 8; ++slot)
    EXPECT_EQ(bear->menu->shutter(slot)->frame(), WindowItem::OPEN) << slot;
}

TEST_F(CareLevelTest, TheBunnysPillOpensAfterItsSixQuestsInAnyOrder) {
  std::vector<std::string> quests = {Q::QUEST_CAGE,     Q::QUEST_DIRT,      Q::QUEST_WET,
                                     Q::QUEST_EYE_WIPE, Q::QUEST_EYE_DROPS, Q::QUEST_THISTLES};
  // next_permutation stops when it wraps round to sorted order, so only a sorted start goes
  // through all 6! = 720 orders.
  std::sort(quests.begin(), quests.end());
  const auto bunny = levelOf("level.bunny_care");
  int orders = 0;
  do {
    // Shuts the tools again, so each order starts from the same shelf.
    startVisit(*bunny);
    ASSERT_EQ(shut(*bunny).size(), 7u) << "only the cage cutter is open";
    for (std::size_t i = 0; i < quests.size(); ++i) {
      bunny->liftRestriction(quests[i]);
      const auto still = shut(*bunny);
      const bool pillShut = std::count(still.begin(), still.end(), "tool.pill_tool") == 1;
      // With six quests, i = 4 gives 5 < 6 and the pill must still be shut; i = 5 gives 6 < 6,
      // false, and it must be open.
      EXPECT_EQ(pillShut, i + 1 < quests.size()) << quests[i] << " as quest " << i + 1;
    }
    ++orders;
  } while (std::next_permutation(quests.begin(), quests.end()));
  EXPECT_EQ(orders, 720);
}

TEST_F(CareLevelTest, TheCageOpensItsGroupButNotThePill) {
  const auto bunny = levelOf("level.bunny_care");
  startVisit(*bunny);
  bunny->liftRestriction(Q::QUEST_CAGE);
  EXPECT_EQ(shut(*bunny), std::vector<std::string>{"tool.pill_tool"});
  EXPECT_EQ(windowSounds(), 1);
}

// Either quest alone must leave the bandage shut, so the list after the first report is the same
// in both orders.
TEST_F(CareLevelTest, TheChipmunksBandageWaitsForBothItsQuests) {
  for (const auto& order : {std::vector<const char*>{Q::QUEST_XRAY, Q::QUEST_CREAM},
                            std::vector<const char*>{Q::QUEST_CREAM, Q::QUEST_XRAY}}) {
    const auto chipmunk = levelOf("level.chipmunk_care");
    startVisit(*chipmunk);
    chipmunk->liftRestriction(order[0]);
    EXPECT_EQ(shut(*chipmunk),
              (std::vector<std::string>{"tools.multiple_bandage_tool", "tools.polish_tool"}));
    chipmunk->liftRestriction(order[1]);
    EXPECT_EQ(shut(*chipmunk), std::vector<std::string>{"tools.polish_tool"});
  }
}

TEST_F(CareLevelTest, QuestsThatHoldNothingOrAreDoneAlreadyChangeNothing) {
  struct Case {
    const char* level;
    std::vector<const char*> reports;
    // Shutter sounds heard, one a frame at most.
    int sounds;
  };
  const Case cases[] = {
      {"level.puppy_care", {Q::QUEST_BUBBLES}, 0},
      {"level.puppy_care", {Q::QUEST_DISINFECTION, Q::QUEST_DISINFECTION}, 1},
      {"level.bear_care", {Q::QUEST_ICEBERG, Q::QUEST_ICEBERG}, 1},
      {"level.bunny_care", {Q::QUEST_CAGE, Q::QUEST_CAGE}, 1},
      {"level.bunny_care", {Q::QUEST_POOP}, 0},
  };
  for (const auto& c : cases) {
    // A new stage for each case keeps the sounds of the case before out of the count.
    restart();
    startStage(1024, 768);
    const auto level = levelOf(c.level);
    startVisit(*level);
    for (const char* quest : c.reports) {
      level->liftRestriction(quest);
      // Gives each report its own frame, so a wrongly repeated sound would be counted separately
      // instead of merging with the first.
      frames(1);
    }
    EXPECT_EQ(windowSounds(), c.sounds) << c.level << " " << c.reports.back();
  }
}

TEST_F(CareLevelTest, ANewVisitShutsEveryHeldToolAgain) {
  const auto pony = levelOf("level.horsey_care");
  startVisit(*pony);
  pony->liftRestriction(Q::QUEST_XRAY);
  pony->liftRestriction(Q::QUEST_DIRT);
  EXPECT_TRUE(shut(*pony).empty());
  // The listener does nothing; it is there only to be counted after the next visit starts.
  pony->menuClicked.add([](const std::string&) {});
  startVisit(*pony);
  EXPECT_EQ(shut(*pony), (std::vector<std::string>{"tools.bandage_tool", "tools.polish_tool"}));
  // Lifting a restriction must not use up the level's table, or the second visit would have
  // nothing to shut.
  EXPECT_EQ(pony->restrictions().at(Q::QUEST_XRAY), "tools.bandage_tool");
  EXPECT_EQ(pony->menuClicked.numListeners(), 0u) << "the last visit's listeners are gone";
  wait(0.2);
  EXPECT_EQ(pony->menu->shutter(4)->frame(), WindowItem::SHUT);
  EXPECT_EQ(pony->menu->shutter(6)->frame(), WindowItem::SHUT);
}

TEST_F(CareLevelTest, EveryVisitBuildsAFreshPetAndLetsTheLastOneGo) {
  int built = 0;
  const auto puppy = levelOf("level.puppy_care", [&](std::shared_ptr<rt::Clip> view) {
    ++built;
    return rt::create<WaggingPet>(std::move(view));
  });
  EXPECT_EQ(built, 0) << "no pet is built before the first visit";
  startVisit(*puppy);
  // A weak pointer, because a shared one held here would itself keep the pet alive and expired()
  // could never be true.
  const std::weak_ptr<GenericCharacter> first = puppy->character();
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(puppy->character()->x(), 250);
  EXPECT_EQ(puppy->character()->y(), 120);
  EXPECT_EQ(puppy->character()->origX, 250);
  // startVisit does not put the pet on the stage, so the test does. The next visit must then take
  // it off, leaving the layer empty.
  layer(Displayer::CHARACTER_LAYER)->addChild(puppy->character());
  wait(0.5);
  startVisit(*puppy);
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(first.expired()) << "nothing holds on to the last visit's pet, its wagging neither";
  EXPECT_EQ(layer(Displayer::CHARACTER_LAYER)->numChildren(), 0);
  EXPECT_NE(puppy->character(), nullptr);
  // Runs more frames after the first pet is gone, with the new one wagging.
  wait(0.5);
}

TEST_F(CareLevelTest, TheCureLetsTheCollectionsInBeforeTheStageHearsOfIt) {
  const auto kitty = levelOf("level.kitty_care", [](std::shared_ptr<rt::Clip> view) {
    return rt::create<WaggingPet>(std::move(view));
  });
  startVisit(*kitty);
  bool collectionsFreeFirst = false;
  // Added after startVisit, so the level's own listener is already in place and should have freed
  // the first collection, item 8, by the time this one runs.
  kitty->character()->questsCompleted.add(
      kitty, [&] { collectionsFreeFirst = !kitty->menu->getItems()[8]->blocked(); });
  kitty->character()->checkQuests();
  EXPECT_TRUE(collectionsFreeFirst);
  EXPECT_TRUE(kitty->menu->getItems()[0]->blocked());
  // The reset blocks the collections again. A second report of the cure must leave them blocked,
  // as the shelf has already had its one call.
  kitty->menu->reset();
  kitty->character()->checkQuests();
  EXPECT_TRUE(kitty->menu->getItems()[8]->blocked()) << "the shelf listens once a visit";
}

}  // namespace

namespace {

TEST_F(CareLevelTest, EveryPetIsLetGoWhenTheNextVisitStarts) {
  const auto levels = LevelCreator().getLevels();
  for (const auto& generic : levels) {
    const auto level = std::dynamic_pointer_cast<CareLevel>(generic);
    if (!level) continue;
    EXPECT_EQ(level->character(), nullptr) << level->id() << ": no pet before the first visit";
    startVisit(*level);
    layer(Displayer::CHARACTER_LAYER)->addChild(level->character());
    const std::weak_ptr<GenericCharacter> first = level->character();
    wait(1);
    startVisit(*level);
    EXPECT_TRUE(first.expired()) << level->id();
    wait(1);
  }
}

}  // namespace
