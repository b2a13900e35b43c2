#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CareLevelPlay.h"

namespace {

struct Screen {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name(); }
};

class CareScreens : public ::testing::TestWithParam<Screen> {};

// Every care level plays the same way on the screens a child may hold: the scripts find every
// place on the stage, so a shelf item, a pet part or a button that no finger reaches shows up.
TEST_P(CareScreens, EveryLevelPlaysFromTheMapToTheMap) {
  const auto& screen = GetParam();
  for (const auto& pet : petTreatments()) {
    CarePlay play({.levelsDone = pet.level, .width = screen.width, .height = screen.height});
    const auto result = playCareLevel(play, pet);
    EXPECT_EQ(result.fault, "") << pet.pet;
    EXPECT_TRUE(result.completed) << pet.pet;
    EXPECT_EQ(result.accessory, ACCESSORY_SAVED) << pet.pet;
    EXPECT_EQ(result.clothing, CLOTHES_SAVED) << pet.pet;
    if (!result.fault.empty()) {
      // The play, to replay by hand with `--size` and look at with `shot`.
      std::filesystem::create_directories("care-scripts");
      std::ofstream("care-scripts/" + std::string(pet.pet) + "-" + screen.name() + "-failed.txt")
          << play.scriptText("end.txt");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CareScreens,
                         ::testing::Values(Screen{1920, 1080}, Screen{2732, 2048},
                                           Screen{2400, 1080}, Screen{800, 480}, Screen{768, 1024},
                                           Screen{1000, 1000}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                           return "s" + param.param.name();
                         });

}  // namespace
