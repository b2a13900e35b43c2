#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HintFollower.h"
#include "ProgramReplay.h"

namespace {

struct Shape {
  int width, height;
};

const Shape SHAPES[] = {{1024, 768}, {1920, 1080}, {2732, 2048}, {2400, 1080}, {800, 480}};
constexpr unsigned SEEDS = 10;
// A child gets five minutes for a level.
constexpr double LEVEL_LIMIT = 300;
// The pets a child finishes by copying the hand; each joins as its level becomes playable so.
const std::vector<std::string> PLAYABLE = {"puppy", "kitty", "bunny"};

struct Run {
  std::size_t pet;
  Shape shape;
  unsigned seed;
};

std::vector<Run> runs() {
  std::vector<Run> all;
  for (std::size_t pet = 0; pet < petTreatments().size(); ++pet) {
    if (std::ranges::find(PLAYABLE, petName(petTreatments()[pet])) == PLAYABLE.end()) continue;
    for (std::size_t shape = 0; shape < std::size(SHAPES); ++shape) {
#ifdef MOSSMEND_SANITIZE
      // Ten times slower under the sanitizers: one seed a shape, a different one each.
      all.push_back({pet, SHAPES[shape], static_cast<unsigned>(1 + (pet + shape) % SEEDS)});
#else
      for (unsigned seed = 1; seed <= SEEDS; ++seed)
        all.push_back({pet, SHAPES[shape], seed});
#endif
    }
  }
  return all;
}

std::string runName(const Run& run) {
  return petName(petTreatments()[run.pet]) + "_" + std::to_string(run.shape.width) + "x" +
         std::to_string(run.shape.height) + "_seed" + std::to_string(run.seed);
}

void PrintTo(const Run& run, std::ostream* out) {
  *out << runName(run);
}

class HintFollowerPlay : public ::testing::TestWithParam<Run> {};

// A child who only copies the hand cures, dresses, photographs and finishes the level from the
// map of a record with the levels before it completed, within five minutes; the program, given
// the same record and the child's input, ends the same way.
TEST_P(HintFollowerPlay, CopyingTheHandFinishesTheLevel) {
  const auto& run = GetParam();
  const auto& pet = petTreatments()[run.pet];
  std::optional<ProgramReplay> replay;
  {
    CarePlay play({.levelsDone = pet.level,
                   .seed = run.seed,
                   .width = run.shape.width,
                   .height = run.shape.height});
    CareVisit visit(play, pet.pet);
    ASSERT_TRUE(visit.toTheMap()) << "the map never showed";
    ASSERT_TRUE(visit.intoTheRoom(pet.mapButton, CareVisit::Comic::Skipped))
        << "the room never opened";
    HintFollower child(play, run.seed);
    const std::string fault = child.playRoom(LEVEL_LIMIT);
    std::ostringstream diary;
    for (const auto& line : child.diary())
      diary << "  " << line << "\n";
    ASSERT_EQ(fault, "") << runName(run) << "\n" << diary.str();
    replay.emplace(play, "follower-" + runName(run));
  }
  ASSERT_TRUE(replay->run()) << runName(run);
  const Tree tree(replay->treeText());
  EXPECT_TRUE(tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap"; }))
      << runName(run);
  EXPECT_TRUE(savedIn(replay->dataFolder(), pet).completed) << runName(run);
  EXPECT_EQ(snapshotsIn(replay->dataFolder()), 1) << runName(run);
}

INSTANTIATE_TEST_SUITE_P(EveryPetShapeAndSeed, HintFollowerPlay, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<Run>& param) {
                           return runName(param.param);
                         });

}  // namespace
