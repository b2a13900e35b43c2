/*
 * Round trips through real files: values are set on an open record, flushed, and read back by
 * opening the same folder and name again. Folder and name together pick the file, and the origin
 * tells whether a saved record was found there. Some tests also compare file bytes and folder
 * listings, so the main file, its backup and stray files are checked apart from what the record
 * itself reports.
 */
#include "runtime/storage/Record.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "runtime/device/Log.h"

namespace {

const char* kName = "com.quillfen.stuff";

// The integers are spelled std::int64_t so that 1 and true stay different types, which the
// comparison after reopening relies on. The large one lies just inside the 64-bit minimum of about
// -9.22e18.
rt::StoredValues progress() {
  return {{"levelsCompletion", std::vector<bool>{true, false, true, false, false, false, false,
                                                 false, false, false, false, false}},
          {"characterClothing", std::vector<std::int64_t>{-1, 2, -1, -1, 0, -1}},
          {"characterAccesory", std::vector<std::int64_t>{}},
          {"firstGame_1", true},
          {"galleryVisited", std::int64_t{1}},
          {"big", std::int64_t{-9'000'000'000'000'000'000}},
          // Brackets and an escaped quote inside a key are text, not nesting.
          {"[[[{{{\"\\[[[[", false}};
}

TEST(Record, ValuesSurviveAFlushAndAReopen) {
  TempFolder folder;
  // Nothing has made the data folder yet, so a successful flush also shows that it gets created.
  auto record = rt::Record::open(folder.path / "data", kName);
  EXPECT_EQ(record.origin(), rt::RecordOrigin::New);
  EXPECT_TRUE(record.values().empty());
  for (const auto& [key, value] : progress())
    record.set(key, value);
  ASSERT_TRUE(record.flush());

  const auto again = rt::Record::open(folder.path / "data", kName);
  EXPECT_EQ(again.origin(), rt::RecordOrigin::Loaded);
  EXPECT_EQ(again.values(), progress());
  // An empty list keeps its element type.
  EXPECT_EQ(again.getIntList("characterAccesory"), std::vector<std::int64_t>{});
  EXPECT_EQ(again.getBoolList("characterAccesory"), std::nullopt);
}

TEST(Record, TypedReadsGiveNothingForAbsentKeysAndOtherTypes) {
  TempFolder folder;
  auto record = rt::Record::open(folder.path, kName);
  record.set("flag", false);
  record.set("number", std::int64_t{0});
  // An optional equals false only when it holds false, so this tells a stored false from an absent
  // key.
  EXPECT_EQ(record.getBool("flag"), false);
  EXPECT_EQ(record.getInt("flag"), std::nullopt);
  EXPECT_EQ(record.getInt("number"), 0);
  EXPECT_EQ(record.getBool("number"), std::nullopt);
  EXPECT_EQ(record.getIntList("number"), std::nullopt);
  EXPECT_FALSE(record.has("missing"));
  EXPECT_EQ(record.get("missing"), std::nullopt);
}

TEST(Record, EachFlushKeepsThePreviousCopyAsBackup) {
  TempFolder folder;
  auto record = rt::Record::open(folder.path, kName);
  record.set("galleryVisited", std::int64_t{1});
  ASSERT_TRUE(record.flush());
  const std::string first = readBytes(record.path());
  record.set("firstGame_1", true);
  ASSERT_TRUE(record.flush());
  EXPECT_EQ(readBytes(record.backupPath()), first);
  // Comparing the whole set also rules out a leftover temporary.
  EXPECT_EQ(namesIn(folder.path),
            (std::set<std::string>{"com.quillfen.stuff.json", "com.quillfen.stuff.json.bak"}));
}

TEST(Record, ALinkPlantedBesideTheRecordIsNeverWrittenThrough) {
  TempFolder folder;
  writeBytes(folder.path / "victim", "keep");
  // A save that opened this name for writing would follow the link and replace the text in victim.
  std::filesystem::create_symlink(folder.path / "victim",
                                  folder.path / "com.quillfen.stuff.json.tmp");
  auto record = rt::Record::open(folder.path, kName);
  record.set("firstGame_1", true);
  ASSERT_TRUE(record.flush());
  EXPECT_EQ(readBytes(folder.path / "victim"), "keep");
  EXPECT_EQ(rt::Record::open(folder.path, kName).getBool("firstGame_1"), true);
}

TEST(Record, ANameCannotLeaveTheDataFolder) {
  TempFolder folder;
  const auto data = folder.path / "data";
  // Joining a path with an absolute one drops the left side, so a plain data / "/etc/passwd" would
  // be /etc/passwd itself. The names with .. would climb out, and the empty one must still give a
  // usable file.
  for (const std::string name : {"../x", "..", ".", "/etc/passwd", "a/../../b", ""}) {
    auto record = rt::Record::open(data, name);
    record.set("k", true);
    ASSERT_TRUE(record.flush()) << name;
    EXPECT_EQ(record.path().parent_path(), data) << name;
    EXPECT_EQ(rt::Record::open(data, name).getBool("k"), true) << name;
  }
  // Only the data folder gained files.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    EXPECT_EQ(entry.path(), data);
}

TEST(Record, DistinctNamesNeverShareAFile) {
  TempFolder folder;
  // Near misses for a simple escaping: turning / into %2F without also escaping % would make a/b
  // and a%2Fb the same, an underscore for / would give a_b, and .a meets %2Ea in the same way.
  const std::string names[] = {"a/b", "a%2Fb", "a_b", ".a", "%2Ea"};
  for (const auto& name : names) {
    auto record = rt::Record::open(folder.path, name);
    record.set("name", static_cast<std::int64_t>(name.size()));
    record.set(name, true);
    ASSERT_TRUE(record.flush());
  }
  for (const auto& name : names) {
    const auto record = rt::Record::open(folder.path, name);
    EXPECT_EQ(record.origin(), rt::RecordOrigin::Loaded) << name;
    EXPECT_EQ(record.getBool(name), true) << name;
  }
}

}  // namespace
