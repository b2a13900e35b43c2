#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

#include "TempFolder.h"
#include "runtime/storage/Record.h"

namespace {
// The rename at which this process kills itself, counted from 1; 0 never.
int killAtRename = 0;
}  // namespace

// This program's own rename, which the storage code calls instead of the C library's: it kills
// the process just before the chosen one, as a phone does to a game it ends mid-save.
extern "C" int rename(const char* from, const char* to) {
  if (killAtRename > 0 && --killAtRename == 0) ::raise(SIGKILL);
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

namespace {

constexpr const char* kName = "com.quillfen.stuff";

void saveLevels(const std::filesystem::path& folder, std::int64_t levels) {
  auto record = rt::Record::open(folder, kName);
  record.set("levels", levels);
  ASSERT_TRUE(record.flush());
}

// Saves `levels` in a child killed at its `renameToDie`th rename; true when it was killed.
bool saveKilledAt(const std::filesystem::path& folder, std::int64_t levels, int renameToDie) {
  const pid_t child = ::fork();
  if (child == 0) {
    auto record = rt::Record::open(folder, kName);
    record.set("levels", levels);
    killAtRename = renameToDie;
    const bool saved = record.flush();
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed without a kill";
  return false;
}

TEST(KilledSave, AKillAtAnyStepOfASaveLeavesTheRecordInPlaceWithTheOldOrTheNewLevels) {
  int kills = 0;
  for (int step = 1;; ++step) {
    TempFolder folder;
    saveLevels(folder.path, 1);
    saveLevels(folder.path, 2);
    const bool killed = saveKilledAt(folder.path, 3, step);

    const auto reopened = rt::Record::open(folder.path, kName);
    EXPECT_EQ(reopened.origin(), rt::RecordOrigin::Loaded)
        << "killed at rename " << step << ": the record was missing";
    const auto levels = reopened.getInt("levels");
    ASSERT_TRUE(levels) << "killed at rename " << step;
    if (killed)
      EXPECT_TRUE(*levels == 2 || *levels == 3) << "killed at rename " << step << ": " << *levels;
    else
      EXPECT_EQ(*levels, 3);
    for (const auto& name : namesIn(folder.path))
      EXPECT_EQ(name.find(".tmp-"), std::string::npos)
          << "killed at rename " << step << ": " << name << " was left behind";
    if (!killed) break;
    ++kills;
  }
  EXPECT_GE(kills, 2) << "a save renames its backup and its new copy into place";
}

}  // namespace
