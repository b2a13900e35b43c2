/*
 * Makes a flush fail through an unusable folder, a write cut short and a backup path that is
 * blocked, then checks that it returns false and gives a reason. The last two start from a record
 * already saved once, whose bytes must still be in the main file afterwards. The log sink and the
 * file-size limit belong to the whole process, so they are put back after use.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "TempFolder.h"
#include "runtime/device/Log.h"
#include "runtime/storage/Record.h"

namespace {

// Permission bits do not stop root, so the refusals come from places no one can write.
TEST(RecordWriteFailure, AFolderThatCannotHoldFilesGivesAnErrorNotSuccess) {
  TempFolder folder;
  writeBytes(folder.path / "plain-file", "x");
  // The first folder would need a regular file as its parent, so it cannot be created; the second
  // is in the kernel's own file system, which takes no new files.
  const std::filesystem::path folders[] = {folder.path / "plain-file" / "data", "/proc/self"};
  for (const auto& data : folders) {
    std::vector<std::string> errors;
    // Only errors are collected, so a line of another level does not upset the count of one below.
    rt::log::setSink([&](rt::log::Level level, const std::string& line) {
      if (level == rt::log::Level::Error) errors.push_back(line);
    });
    auto record = rt::Record::open(data, "com.quillfen.stuff");
    record.set("firstGame_1", true);
    std::string why;
    EXPECT_FALSE(record.flush(&why)) << data;
    EXPECT_FALSE(why.empty()) << data;
    ASSERT_EQ(errors.size(), 1u) << data;
    EXPECT_NE(errors[0].find("not saved"), std::string::npos) << errors[0];
    // The sink refers to errors, which ends with this pass of the loop.
    rt::log::setSink({});
  }
}

// A file-size limit refuses the write half-way, as a full disk does.
struct FileSizeLimit {
  rlimit saved{};
  void (*savedHandler)(int) = nullptr;
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error the storage code can report.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit drops. The hard one keeps its value, so the destructor may raise the
    // soft limit again without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
  }
};

// A record saved once, whose next flush the test makes fail; the log is silenced meanwhile.
struct SavedOnce : ::testing::Test {
  // Must stay above record, whose initialiser uses the folder's path.
  TempFolder folder;
  rt::Record record = rt::Record::open(folder.path, "com.quillfen.stuff");
  std::string saved;

  void SetUp() override {
    rt::log::setSink([](rt::log::Level, const std::string&) {});
    record.set("firstGame_1", true);
    ASSERT_TRUE(record.flush());
    saved = readBytes(record.path());
  }
  void TearDown() override { rt::log::setSink({}); }
};

TEST_F(SavedOnce, AWriteCutShortLeavesTheLastGoodCopyInPlace) {
  record.set("levelsCompletion", std::vector<bool>(12, true));
  bool flushed = true;
  std::string why;
  {
    // The new text outgrows the old by more than 8 bytes, as the added key alone has 16
    // characters, so the write starts but cannot finish. The block ends the limit before the
    // checks run.
    FileSizeLimit limit(saved.size() + 8);
    flushed = record.flush(&why);
  }
  EXPECT_FALSE(flushed);
  EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
  EXPECT_EQ(readBytes(record.path()), saved);
  // There is no backup either: the first save had no earlier copy to keep, and the failed one left
  // none.
  EXPECT_EQ(namesIn(folder.path), std::set<std::string>{"com.quillfen.stuff.json"})
      << "the temporary must be gone";
  const auto reopened = rt::Record::open(folder.path, "com.quillfen.stuff");
  EXPECT_EQ(reopened.origin(), rt::RecordOrigin::Loaded);
  EXPECT_FALSE(reopened.has("levelsCompletion"));
}

TEST_F(SavedOnce, ABackupThatCannotBeReplacedNamesTheRecordAndKeepsItsContents) {
  // A folder with something in it cannot be renamed over.
  std::filesystem::create_directories(record.backupPath() / "in-the-way");
  record.set("galleryVisited", std::int64_t{1});
  std::string why;
  EXPECT_FALSE(record.flush(&why));
  // Finding the text at position 0 means the message starts with it.
  EXPECT_EQ(why.rfind(record.path().string() + ": cannot keep it as the backup", 0), 0u) << why;
  EXPECT_EQ(why.find(".tmp"), std::string::npos) << why;
  EXPECT_EQ(readBytes(record.path()), saved);
}

}  // namespace
