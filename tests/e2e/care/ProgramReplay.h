#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CareLevelPlay.h"
#include "app/TreeText.h"
#include "data/AppData.h"
#include "runtime/device/Resets.h"

namespace fs = std::filesystem;

// The scripts are kept beside the test, for playing a care level by hand:
//   mossmend --headless --seed 5 --data-dir DIR --script care-scripts/puppy.txt
// with DIR holding a record in which the levels before it are completed.
inline const fs::path KEPT = "care-scripts";

struct Saved {
  bool completed = false;
  int clothing = -2, accessory = -2;
};

inline Saved savedIn(const fs::path& dataFolder, const PetTreatment& pet) {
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

inline std::string petName(const PetTreatment& pet) {
  std::string name = pet.pet;
  name = name.substr(0, name.find("Character"));
  name[0] = static_cast<char>(std::tolower(name[0]));
  return name;
}

// The stage of the play as the `tree` command writes it.
inline std::string treeNow(CarePlay& play) {
  return app::treeText(*play.harness().host().stage());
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
    options_ = " --seed " + std::to_string(play.start().seed) + " --size " +
               std::to_string(play.start().width) + "x" + std::to_string(play.start().height);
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
    const std::string command = "cd '" + dir_.string() + "' && '" + MOSSMEND_APP + "' --headless" +
                                options_ +
                                " --data-dir data --script script.txt "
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
  std::string script_, tree_, options_;
};
