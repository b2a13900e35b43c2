#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CareLevelPlay.h"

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

}  // namespace
