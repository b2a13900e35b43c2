#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CareLevelPlay.h"
#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "mobile/flurry/FlurryEvents.h"

namespace {

class CareLevels : public ::testing::TestWithParam<PetTreatment> {};

// From the map, by taps and drags only: every quest, the cure, both collections, check, the
// camera (one picture saved) and next, back on the map with the level completed, the next level
// open and the outfit in the record.
TEST_P(CareLevels, ArePlayedFromTheMapToTheMapWithTheOutfitSaved) {
  const auto& pet = GetParam();
  CarePlay play({.levelsDone = pet.level});
  const auto result = playCareLevel(play, pet);
  EXPECT_EQ(result.fault, "") << pet.pet;
  EXPECT_TRUE(result.completed) << pet.pet;
  EXPECT_TRUE(result.nextUnlocked) << pet.pet;
  EXPECT_EQ(result.accessory, ACCESSORY_SAVED) << pet.pet;
  EXPECT_EQ(result.clothing, CLOTHES_SAVED) << pet.pet;
  EXPECT_EQ(result.snapshots, 1) << pet.pet << ": the camera was pressed once";
  // The visit's analytics, each once and in the order the child went.
  const std::string id = LevelSelectMap::buttonTable()[static_cast<std::size_t>(pet.level)].levelID;
  using L = FlurryEvents::Logger;
  const std::vector<std::string> visit = {
      *FlurryEvents::textFor(L::Enter, id), *FlurryEvents::textFor(L::CaringComplete, id),
      *FlurryEvents::textFor(L::ClothingComplete, id), FlurryEvents::CAMERA_BTN_CLICKED,
      *FlurryEvents::textFor(L::Exit, id)};
  std::vector<std::string> logged;
  for (const auto& event : play.harness().analyticsEvents())
    if (std::find(visit.begin(), visit.end(), event) != visit.end()) logged.push_back(event);
  EXPECT_EQ(logged, visit) << pet.pet;
  if (HasFailure()) {
    // The play, to replay by hand and look at with `shot`.
    std::filesystem::create_directories("care-scripts");
    const std::string file = "care-scripts/" + std::string(pet.pet) + "-failed.txt";
    std::ofstream(file) << play.scriptText("end.txt");
    ADD_FAILURE() << "the play is in " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPet, CareLevels, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

class CareLevelsAgain : public ::testing::TestWithParam<PetTreatment> {};

// A level already completed is played again from the map: the room, kept from the first visit,
// starts afresh with a sick pet, and the second play ends the same way.
TEST_P(CareLevelsAgain, PlayTheSameWayASecondTime) {
  const auto& pet = GetParam();
  CarePlay play({.levelsDone = pet.level});
  CareVisit visit(play, pet.pet);
  ASSERT_TRUE(visit.toTheMap());
  for (int round = 0; round < 2; ++round) {
    const auto result = playCareLevelFromMap(visit, pet);
    EXPECT_EQ(result.fault, "") << pet.pet << " round " << round;
    EXPECT_TRUE(result.completed) << pet.pet << " round " << round;
    EXPECT_EQ(result.accessory, ACCESSORY_SAVED) << pet.pet << " round " << round;
    EXPECT_EQ(result.snapshots, round + 1) << pet.pet << " round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPet, CareLevelsAgain, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

class CareLevelsLeftAfterTheCure : public ::testing::TestWithParam<PetTreatment> {};

// Cured, then left at once through the settings window: on the map nothing of the room runs on
// (no hint hand, no care music, nothing stored), and the level then plays from the start.
TEST_P(CareLevelsLeftAfterTheCure, LeaveNothingOnTheMapAndPlayAfresh) {
  const auto& pet = GetParam();
  CarePlay play({.levelsDone = pet.level});
  CareVisit visit(play, pet.pet);
  ASSERT_TRUE(visit.fromTheMap(pet.mapButton));
  ASSERT_EQ(pet.cure(visit), "") << pet.pet;
  ASSERT_TRUE(visit.leaveBySettings()) << pet.pet;
  play.wait(4);
  const auto map = visit.look();
  EXPECT_FALSE(map.find([](const TreeNode& n) {
    return n.className == "TutorialPointer" && n.shown;
  })) << pet.pet
      << ": a hint hand over the map";
  EXPECT_FALSE(play.harness().isHeard("soundtrack.caring_minigame")) << pet.pet;
  const auto& done = AppData::getInstance()->getLevelsCompletion();
  EXPECT_FALSE(done.size() > static_cast<std::size_t>(pet.level) && done[pet.level]) << pet.pet;
  const auto result = playCareLevelFromMap(visit, pet);
  EXPECT_EQ(result.fault, "") << pet.pet;
  EXPECT_TRUE(result.completed) << pet.pet;
}

INSTANTIATE_TEST_SUITE_P(EveryPet, CareLevelsLeftAfterTheCure, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

class CareLevelsInterrupted : public ::testing::TestWithParam<PetTreatment> {};

// The device goes to the background after every tool is let go, mid-work for the waiting and
// snapping tools, and comes back a second later: the level plays on to the same end.
TEST_P(CareLevelsInterrupted, PlayOnAfterEveryTrip) {
  const auto& pet = GetParam();
  CarePlay play({.levelsDone = pet.level});
  CareVisit visit(play, pet.pet);
  visit.backgroundAfterEachTool = true;
  ASSERT_TRUE(visit.toTheMap());
  const auto result = playCareLevelFromMap(visit, pet);
  EXPECT_EQ(result.fault, "") << pet.pet;
  EXPECT_TRUE(result.completed) << pet.pet;
  EXPECT_EQ(result.accessory, ACCESSORY_SAVED) << pet.pet;
}

INSTANTIATE_TEST_SUITE_P(EveryPet, CareLevelsInterrupted, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

// The puppy's syringe left waiting on a wound when the child leaves through the settings: the map
// shows nothing of the room, now or once the syringe's wait has run out, and the level then
// plays from the start.
TEST(CareLevelLeftWithAToolWaiting, LeavesNothingOnTheMapAndPlaysAfresh) {
  const auto& puppy = petTreatments().front();
  CarePlay play({});
  CareVisit visit(play, puppy.pet);
  ASSERT_TRUE(visit.fromTheMap(puppy.mapButton));
  const auto wound = visit.part("wound_0");
  ASSERT_TRUE(wound);
  ASSERT_TRUE(visit.take("menu.seringe_icon"));
  visit.aimAt(*wound);
  play.wait(0.3);
  visit.aimAtByFinger(*wound);
  play.wait(0.6);
  // The finger slides off the syringe before it lifts, so the lift does not put it away.
  visit.aimAtByFinger(TreeNode{.x = wound->x + 120, .y = wound->y - 120, .width = 1, .height = 1});
  visit.letGo();
  ASSERT_TRUE(visit.toolOut()) << "the syringe waits on the wound";
  ASSERT_TRUE(visit.leaveBySettings());
  for (const double after : {0.0, 4.0}) {
    play.wait(after + 0.1);
    const auto map = visit.look();
    EXPECT_FALSE(visit.toolOut()) << after << " s on";
    EXPECT_FALSE(map.find([&](const TreeNode& n) {
      return (n.className == "TutorialPointer" || n.className == puppy.pet) && n.shown;
    })) << after
        << " s on";
    EXPECT_FALSE(play.harness().isHeard("soundtrack.caring_minigame")) << after << " s on";
  }
  const auto result = playCareLevelFromMap(visit, puppy);
  EXPECT_EQ(result.fault, "");
  EXPECT_TRUE(result.completed);
}

class CareOutfits : public ::testing::TestWithParam<PetTreatment> {};

// What the record keeps of the dressing up: a collection never pressed keeps -1 (the pony's and
// the chipmunk's hair too, though a style shows); ties pressed past their last item come back to
// nothing (-1), hair comes back to its first style; otherwise the item last shown.
TEST_P(CareOutfits, TheRecordKeepsTheItemsLastShown) {
  const auto& pet = GetParam();
  const bool hair = std::string(pet.pet) == "PonyCharacter";
  struct Case {
    OutfitPresses presses;
    int ties, hair, clothes;
  };
  const Case cases[] = {{{0, 1}, -1, -1, 0}, {{4, 3}, -1, 0, 2}, {{1, 2}, 0, 0, 1}};
  for (const auto& c : cases) {
    CarePlay play({.levelsDone = pet.level});
    const auto result = playCareLevel(play, pet, c.presses);
    const auto presses =
        std::to_string(c.presses.accessory) + "+" + std::to_string(c.presses.clothes);
    EXPECT_EQ(result.fault, "") << pet.pet << " " << presses;
    EXPECT_EQ(result.accessory, hair ? c.hair : c.ties) << pet.pet << " " << presses;
    EXPECT_EQ(result.clothing, c.clothes) << pet.pet << " " << presses;
  }
}

// The puppy's ties and the pony's hair, which shows a style before its first press.
INSTANTIATE_TEST_SUITE_P(TiesAndHair, CareOutfits,
                         ::testing::Values(petTreatments()[0], petTreatments()[2]),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

}  // namespace
