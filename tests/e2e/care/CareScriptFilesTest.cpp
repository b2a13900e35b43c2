#include <gtest/gtest.h>

#include <optional>

#include "ProgramReplay.h"

namespace {

class RoomReplay : public ::testing::TestWithParam<PetTreatment> {};

// The harness and the program, given the same record, seed and input, show the very same stage:
// what the scripts below rely on.
TEST_P(RoomReplay, TheProgramShowsTheRoomTheHarnessShowed) {
  const auto& pet = GetParam();
  std::string harnessTree;
  std::optional<ProgramReplay> replay;
  {
    CarePlay play({.levelsDone = pet.level});
    CareVisit visit(play, pet.pet);
    ASSERT_TRUE(visit.fromTheMap(pet.mapButton)) << pet.pet;
    play.wait(2);
    harnessTree = treeNow(play);
    replay.emplace(play, petName(pet) + "-room");
  }
  ASSERT_TRUE(replay->run()) << pet.pet;
  EXPECT_EQ(replay->treeText(), harnessTree) << pet.pet;
  const Tree tree(replay->treeText());
  EXPECT_TRUE(tree.find([&](const TreeNode& n) { return n.className == pet.pet && n.shown; }))
      << pet.pet;
}

INSTANTIATE_TEST_SUITE_P(EveryPet, RoomReplay, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           return petName(param.param);
                         });

class CareScriptFiles : public ::testing::TestWithParam<PetTreatment> {};

// The whole play, written as a script, run by the program itself from the same record: it
// reaches the map again with the level completed and the outfit saved.
TEST_P(CareScriptFiles, ReplayedByTheProgramCompleteTheLevelWithTheOutfitSaved) {
  const auto& pet = GetParam();
  std::optional<ProgramReplay> replay;
  {
    CarePlay play({.levelsDone = pet.level});
    ASSERT_EQ(playCareLevel(play, pet).fault, "") << pet.pet;
    replay.emplace(play, petName(pet));
  }
  replay->keep(petName(pet));
  ASSERT_TRUE(replay->run()) << pet.pet;
  const Tree tree(replay->treeText());
  EXPECT_TRUE(tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap"; }))
      << pet.pet;
  const auto saved = savedIn(replay->dataFolder(), pet);
  EXPECT_TRUE(saved.completed) << pet.pet;
  EXPECT_EQ(saved.accessory, ACCESSORY_SAVED) << pet.pet;
  EXPECT_EQ(saved.clothing, CLOTHES_SAVED) << pet.pet;
  EXPECT_EQ(snapshotsIn(replay->dataFolder()), 1) << pet.pet;
}

INSTANTIATE_TEST_SUITE_P(EveryPet, CareScriptFiles, ::testing::ValuesIn(petTreatments()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           return petName(param.param);
                         });

}  // namespace
