#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "CareLevelPlay.h"
#include "app/TreeText.h"
#include "data/AppData.h"
#include "runtime/device/Resets.h"

namespace {

namespace fs = std::filesystem;

// The scripts are kept beside the test, for playing a care level by hand:
//   mossmend --headless --seed 5 --data-dir DIR --script care-scripts/puppy.txt
// with DIR holding a record in which the levels before it are completed.
const fs::path KEPT = "care-scripts";

struct Saved {
  bool completed = false;
  int clothing = -2, accessory = -2;
};

Saved savedIn(const fs::path& dataFolder, const PetTreatment& pet) {
  rt::resetAll();
  AppData::setDataFolder(dataFolder);
  const auto app = AppData::getInstance();
  Saved saved;
  const auto level = static_cast<std::size_t>(pet.level);
  const auto careID = level / 2;
  saved.completed = app->getLevelsCompletion().size() > level && app->getLevelsCompletion()[level];
  if (app->getCharacterClothing().size() > careID)
    saved.clothing = app->getCharacterClothing()[careID];
  if (app->getCharacterAccesory().size() > careID)
    saved.accessory = app->getCharacterAccesory()[careID];
  rt::resetAll();
  return saved;
}

std::string petName(const PetTreatment& pet) {
  std::string name = pet.pet;
  name = name.substr(0, name.find("Character"));
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

// The play so far, written as a script and run by the program from the record the play started
// from; the folder keeps the record, the script and the tree the script ends with.
class ProgramReplay {
 public:
  ProgramReplay(CarePlay& play, const std::string& name)
      : dir_(fs::temp_directory_path() /
             ("mossmend-care-script-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    script_ = play.scriptText("end.txt");
    fs::copy(play.startRecord(), dir_ / "data", fs::copy_options::recursive);
  }
  ~ProgramReplay() { fs::remove_all(dir_); }

  // Also keeps the script under care-scripts/.
  void keep(const std::string& name) const {
    fs::create_directories(KEPT);
    std::ofstream(KEPT / (name + ".txt")) << script_;
  }
  // Runs the program; false when it failed.
  bool run() {
    std::ofstream(dir_ / "script.txt") << script_;
    const std::string command = "cd '" + dir_.string() + "' && '" + MOSSMEND_APP +
                                "' --headless --seed 5 --data-dir data --script script.txt "
                                ">out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::ifstream end(dir_ / "end.txt");
    std::stringstream text;
    text << end.rdbuf();
    tree_ = text.str();
    return true;
  }
  const std::string& treeText() const { return tree_; }
  fs::path dataFolder() const { return dir_ / "data"; }

 private:
  fs::path dir_;
  std::string script_, tree_;
};

std::string treeNow(CarePlay& play) {
  return app::treeText(*play.harness().host().stage());
}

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
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CareScriptFiles);
INSTANTIATE_TEST_SUITE_P(Playable, CareScriptFiles, ::testing::ValuesIn(playablePets()),
                         [](const ::testing::TestParamInfo<PetTreatment>& param) {
                           return petName(param.param);
                         });

}  // namespace
