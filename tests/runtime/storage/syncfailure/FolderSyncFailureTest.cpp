/*
 * Puts its own fsync in place of the C library's, so that syncing a folder can be made to fail
 * while syncing a file still works. A record saved under that condition is already in place with
 * its contents, so flush must return true and log a single warning instead of an error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "TempFolder.h"
#include "runtime/device/Log.h"
#include "runtime/storage/Record.h"

namespace {
bool failFolderSyncs = false;
}  // namespace

// This program's own fsync, which the storage code calls instead of the C library's: it fails
// for folders while asked to, as a disk with trouble does.
extern "C" int fsync(int fd) {
  struct stat info {};
  // The descriptor's own type decides, so ordinary files go on to the real sync even while the
  // flag is set.
  if (failFolderSyncs && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    errno = EIO;
    return -1;
  }
  // Goes straight to the kernel, since calling fsync by name would enter this function again.
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

TEST(FolderSyncFailure, TheNewRecordIsReportedInPlaceWithAWarningNotAsUnsaved) {
  TempFolder folder;
  std::vector<std::pair<rt::log::Level, std::string>> logged;
  rt::log::setSink(
      [&](rt::log::Level level, const std::string& line) { logged.emplace_back(level, line); });
  auto record = rt::Record::open(folder.path, "com.quillfen.stuff");
  record.set("firstGame_1", true);
  // Set around the flush alone, so no other step meets the failure.
  failFolderSyncs = true;
  const bool saved = record.flush();
  failFolderSyncs = false;
  rt::log::setSink({});

  EXPECT_TRUE(saved);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].first, rt::log::Level::Warning);
  EXPECT_EQ(logged[0].second.find("not saved"), std::string::npos) << logged[0].second;
  EXPECT_NE(logged[0].second.find("is saved in " + record.path().string()), std::string::npos)
      << logged[0].second;
  EXPECT_NE(logged[0].second.find("power cut"), std::string::npos) << logged[0].second;
  EXPECT_EQ(rt::Record::open(folder.path, "com.quillfen.stuff").getBool("firstGame_1"), true);
}

}  // namespace
