/*
 * Damages a saved record in many ways and checks that opening it either yields the saved values or
 * falls back to the backup, while the damaged data is kept under another name. The fixture saves
 * two different states, so the values alone show which copy was read: the newer ones come from the
 * record, the older ones from its backup. The tests also read the log, which has to say what was
 * wrong.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

#include "TempFolder.h"
#include "runtime/device/Log.h"
#include "runtime/storage/Record.h"

namespace {

const char* kName = "com.quillfen.stuff";

// A data folder whose record was saved twice: the backup holds `older`, the file `newer`.
struct SavedTwice : ::testing::Test {
  TempFolder folder;
  rt::StoredValues older = {{"firstGame_1", true}};
  // Contains the key of the older state too, so setting these values on top of the first save
  // gives exactly this map.
  rt::StoredValues newer = {{"firstGame_1", true},
                            {"galleryVisited", std::int64_t{1}},
                            {"levelsCompletion", std::vector<bool>(12, true)},
                            {"characterClothing", std::vector<std::int64_t>{-1, 3, -1, -1, 0, 12}}};
  std::string goodBytes, backupBytes;
  std::vector<std::string> logged;

  void SetUp() override {
    // The sink writes into the fixture, so TearDown must remove it before the fixture is
    // destroyed.
    rt::log::setSink([this](rt::log::Level, const std::string& line) { logged.push_back(line); });
    auto record = rt::Record::open(folder.path, kName);
    // The second flush turns the first file into the backup, and without it there would be nothing
    // to fall back to.
    for (const auto* values : {&older, &newer}) {
      for (const auto& [key, value] : *values)
        record.set(key, value);
      ASSERT_TRUE(record.flush());
    }
    goodBytes = readBytes(record.path());
    backupBytes = readBytes(record.backupPath());
  }
  void TearDown() override { rt::log::setSink({}); }

  std::filesystem::path file() const { return folder.path / "com.quillfen.stuff.json"; }
  std::filesystem::path backup() const { return folder.path / "com.quillfen.stuff.json.bak"; }

  // Puts `bytes` in place of the record, the good backup beside it, and nothing else.
  void damage(const std::string& bytes) {
    // Also clears the copies moved aside in an earlier round, so a test that loops counts only
    // those of its current round.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
      std::filesystem::remove(entry.path());
    writeBytes(file(), bytes);
    writeBytes(backup(), backupBytes);
  }

  // Recognises moved copies by the marker in their names; what follows the marker is left open.
  std::vector<std::filesystem::path> movedAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos)
        found.push_back(entry.path());
    return found;
  }
};

TEST_F(SavedTwice, EveryTruncationFallsBackToTheBackupAndKeepsTheDamagedCopy) {
  // Starts at 0, so a completely empty file is among the cases.
  for (std::size_t n = 0; n < goodBytes.size(); ++n) {
    const std::string cut = goodBytes.substr(0, n);
    damage(cut);
    const auto record = rt::Record::open(folder.path, kName);
    const auto aside = movedAside();
    if (n + 1 == goodBytes.size()) {
      // Only the final newline went: nothing of the record is missing.
      EXPECT_EQ(record.origin(), rt::RecordOrigin::Loaded);
      EXPECT_EQ(record.values(), newer);
      EXPECT_TRUE(aside.empty());
      continue;
    }
    ASSERT_EQ(record.origin(), rt::RecordOrigin::FromBackup) << "cut at " << n;
    EXPECT_EQ(record.values(), older) << "cut at " << n;
    ASSERT_EQ(aside.size(), 1u) << "cut at " << n;
    // The copy must hold exactly the damaged bytes, so that nothing still readable in it is lost.
    EXPECT_EQ(readBytes(aside[0]), cut) << "cut at " << n;
  }
}

TEST_F(SavedTwice, EverySingleBitFlipLosesNothingButTheDamagedCopy) {
  for (std::size_t i = 0; i < goodBytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = goodBytes;
      flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
      damage(flipped);
      const auto record = rt::Record::open(folder.path, kName);
      const auto aside = movedAside();
      // Some flips may leave a record that still loads. That is accepted as long as every value is
      // unchanged; a flip that altered a value must be noticed.
      if (record.origin() == rt::RecordOrigin::Loaded) {
        EXPECT_EQ(record.values(), newer) << "byte " << i << " bit " << bit;
        EXPECT_TRUE(aside.empty());
      } else {
        ASSERT_EQ(record.origin(), rt::RecordOrigin::FromBackup) << "byte " << i << " bit " << bit;
        EXPECT_EQ(record.values(), older) << "byte " << i << " bit " << bit;
        ASSERT_EQ(aside.size(), 1u);
        // The damaged copy keeps the flipped bit and is not repaired on its way.
        EXPECT_EQ(readBytes(aside[0]), flipped);
      }
    }
  }
}

TEST_F(SavedTwice, TheLogNamesTheDamagedFileAndTheFault) {
  std::string altered = goodBytes;
  // JSON knows only the lower-case word, so this one letter makes the text unparsable.
  altered[altered.find("true")] = 'T';
  damage(altered);
  // Drops what the fixture's own saves logged, so the first line left comes from the open below.
  logged.clear();
  (void)rt::Record::open(folder.path, kName);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find(file().string()), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("not valid JSON"), std::string::npos) << logged[0];
}

TEST_F(SavedTwice, AValueChangedWithoutItsChecksumIsCaught) {
  std::string altered = goodBytes;
  const auto at = altered.find("12]");
  ASSERT_NE(at, std::string::npos);
  // Turns the final 12 of a list into 13. The text is still valid JSON with values of the right
  // type, so only the checksum can reveal the change.
  altered[at + 1] = '3';
  damage(altered);
  const auto record = rt::Record::open(folder.path, kName);
  EXPECT_EQ(record.origin(), rt::RecordOrigin::FromBackup);
  EXPECT_EQ(record.values(), older);
}

TEST_F(SavedTwice, AFlushAfterARestoreLeavesTheGoodBackupInPlace) {
  damage("{\"format\":");
  auto record = rt::Record::open(folder.path, kName);
  ASSERT_EQ(record.origin(), rt::RecordOrigin::FromBackup);
  // The older state lacks this key, so reading 1 at the end proves that the flush wrote a new
  // file.
  record.set("galleryVisited", std::int64_t{1});
  ASSERT_TRUE(record.flush());
  // A flush normally moves the current file into the backup's place. Here that file was the
  // damaged one, and it must not replace the only good copy.
  EXPECT_EQ(readBytes(backup()), backupBytes);
  EXPECT_EQ(rt::Record::open(folder.path, kName).getInt("galleryVisited"), 1);
}

TEST_F(SavedTwice, NestingNoRecordCanHoldIsRefusedBeforeItIsWalked) {
  // Deep enough to overflow the stack of anything that recurses into it.
  const std::size_t levels = 100'000;
  damage(
      "{\"format\":\"mossmend-record\",\"version\":1,\"name\":\"com.quillfen.stuff\","
      "\"values\":{\"levelsCompletion\":" +
      std::string(levels, '[') + std::string(levels, ']') + "},\"checksum\":\"00000000\"}\n");
  // The first line logged has to name the nesting as the reason, which tells this refusal from any
  // other fault in the text.
  logged.clear();
  const auto record = rt::Record::open(folder.path, kName);
  EXPECT_EQ(record.origin(), rt::RecordOrigin::FromBackup);
  EXPECT_EQ(record.values(), older);
  EXPECT_EQ(movedAside().size(), 1u);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("nested deeper"), std::string::npos) << logged[0];
}

TEST_F(SavedTwice, WhatIsNotARecordSizedFileIsMovedAsideWithoutReadingIt) {
  // What stands in the record's place, how it is put there, and the words the log must contain.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "is a folder"},
      // Opening a pipe for reading would wait for a writer for ever.
      {"a pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is a pipe"},
      // Reading it would never end.
      {"a link to an endless device",
       [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "is a device"},
      {"a file over a megabyte",
       [](const auto& p) { writeBytes(p, std::string((1 << 20) + 1, ' ')); }, "is larger than"},
  };
  for (const auto& c : cases) {
    // Brings back the good backup and an otherwise clean folder. The empty file it writes is then
    // removed, since a folder, pipe or link cannot be created under a name in use.
    damage("");
    std::filesystem::remove(file());
    c.plant(file());
    logged.clear();
    const auto record = rt::Record::open(folder.path, kName);
    EXPECT_EQ(record.origin(), rt::RecordOrigin::FromBackup) << c.what;
    EXPECT_EQ(record.values(), older) << c.what;
    // The object itself is renamed, which works without opening it.
    EXPECT_EQ(movedAside().size(), 1u) << c.what;
    ASSERT_FALSE(logged.empty()) << c.what;
    EXPECT_NE(logged[0].find(c.logged), std::string::npos) << c.what << ": " << logged[0];
    // Removing a link deletes the link and not the device it points to.
    for (const auto& aside : movedAside())
      std::filesystem::remove(aside);
  }
}

TEST_F(SavedTwice, AMissingFileWithItsBackupIsRestored) {
  // What a crash between the two renames of a flush leaves.
  std::filesystem::remove(file());
  const auto record = rt::Record::open(folder.path, kName);
  // An absent record with a backup beside it must not be treated as a first start with no data.
  EXPECT_EQ(record.origin(), rt::RecordOrigin::FromBackup);
  EXPECT_EQ(record.values(), older);
}

TEST_F(SavedTwice, WithBothCopiesDamagedTheRecordStartsEmptyAndKeepsBoth) {
  writeBytes(file(), "garbage");
  // The first 20 bytes of a good record are an incomplete JSON text, so the backup is unusable as
  // well.
  writeBytes(backup(), goodBytes.substr(0, 20));
  const auto record = rt::Record::open(folder.path, kName);
  EXPECT_EQ(record.origin(), rt::RecordOrigin::EmptyAfterDamage);
  EXPECT_TRUE(record.values().empty());
  EXPECT_EQ(movedAside().size(), 2u);
  // Both files were renamed and not copied, so the two normal names are free again for the next
  // save.
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_FALSE(std::filesystem::exists(backup()));
}

TEST_F(SavedTwice, AnotherRecordsFileIsNotTakenForThisOne) {
  // The copy is intact, checksum included, but the record name stored inside it is still the old
  // one. There is no backup under the new name, so the result is empty.
  std::filesystem::copy_file(file(), folder.path / "other.json");
  const auto record = rt::Record::open(folder.path, "other");
  EXPECT_EQ(record.origin(), rt::RecordOrigin::EmptyAfterDamage);
  EXPECT_TRUE(record.values().empty());
}

TEST(RecordDamageLog, AFolderNameWithControlBytesIsEchoedEscaped) {
  TempFolder parent;
  // An escape sequence and a line break: written raw, the first could clear a terminal and the
  // second could fake a separate log line.
  const auto folder = parent.path / "data\x1b[2J\n";
  std::filesystem::create_directories(folder);
  // The broken record is there to make the open log a line that contains the folder's path.
  writeBytes(folder / "com.quillfen.stuff.json", "{\"format\":");
  std::vector<std::string> logged;
  rt::log::setSink([&](rt::log::Level, const std::string& line) { logged.push_back(line); });
  rt::Record::open(folder, kName);
  rt::log::setSink({});
  ASSERT_FALSE(logged.empty());
  bool named = false;
  for (const auto& line : logged) {
    // No line may hold either byte raw, while at least one must show the path with both written as
    // hexadecimal escapes.
    EXPECT_EQ(line.find_first_of("\x1b\n"), std::string::npos) << line;
    named = named || line.find("data\\x1B[2J\\x0A/") != std::string::npos;
  }
  EXPECT_TRUE(named) << logged[0];
}

}  // namespace
