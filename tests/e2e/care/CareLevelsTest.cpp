#include <gtest/gtest.h>

#include "CareLevelPlay.h"

namespace {

class CareLevels : public ::testing::TestWithParam<PetTreatment> {};

// From the map, by taps and drags only: every quest, the cure, both collections, check, the
// camera and next, back on the map with the level completed, the next level open and the outfit
// in the record.
TEST_P(CareLevels, ArePlayedFromTheMapToTheMapWithTheOutfitSaved) {
  const auto& pet = GetParam();
  CarePlay play({.levelsDone = pet.level});
  const auto result = playCareLevel(play, pet);
  EXPECT_EQ(result.fault, "") << pet.pet << "\n" << play.scriptText("end.txt");
  EXPECT_TRUE(result.completed) << pet.pet;
  EXPECT_TRUE(result.nextUnlocked) << pet.pet;
  EXPECT_EQ(result.accessory, ACCESSORY_SAVED) << pet.pet;
  EXPECT_EQ(result.clothing, CLOTHES_SAVED) << pet.pet;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CareLevels);
INSTANTIATE_TEST_SUITE_P(Playable, CareLevels, ::testing::ValuesIn(playablePets()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           std::string name = param.param.pet;
                           return name.substr(0, name.find("Character"));
                         });

}  // namespace
