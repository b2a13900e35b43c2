/*
 * Checks how the player's progress, outfits and flags are loaded, kept in memory and written to
 * the stored record. A test either changes values through AppData or plants a record with
 * writeStored before first asking AppData for them. It then calls restart() where it needs a new
 * start, and compares what AppData gives with what a newly opened record holds. Log lines are
 * collected along the way, so that a value that was dropped or not saved can be shown to have been
 * reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameTest.h"
#include "data/AppData.h"
#include "runtime/device/Log.h"
#include "runtime/storage/Record.h"

namespace {

// The two lists differ at indexes 2 and 4, where accessories start at 0 instead of -1, so a mix-up
// of the two shows in the tests.
const std::vector<int> kClothingDefaults = {-1, -1, -1, -1, -1, -1};
const std::vector<int> kAccesoryDefaults = {-1, -1, 0, -1, 0, -1};

class AppDataTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rt::log::setSink([this](rt::log::Level, const std::string& line) { logged_.push_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is removed before the fixture goes; a later
    // log line would otherwise write into a destroyed vector.
    rt::log::setSink({});
    GameTest::TearDown();
  }

  // Opens the record anew on each call, so the tests see what was flushed and not what AppData
  // holds in memory.
  rt::Record storedRecord() const { return rt::Record::open(dataFolder(), AppData::RECORD_NAME); }
  // Sets only the given keys on top of what is already stored. Writing twice leaves the first
  // record as the backup, which the tests of damaged values rely on. The assertion ends only this
  // helper, not the test that calls it.
  void writeStored(const rt::StoredValues& values) const {
    auto record = storedRecord();
    for (const auto& [key, value] : values)
      record.set(key, value);
    ASSERT_TRUE(record.flush());
  }
  bool loggedAbout(const std::string& text) const {
    for (const auto& line : logged_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logged_;
};

TEST_F(AppDataTest, FirstStartHasTheDefaultsAndStoresOnlyTheFirstGameFlag) {
  const auto data = AppData::getInstance();
  EXPECT_TRUE(data->getLevelsCompletion().empty());
  EXPECT_EQ(data->getCharacterClothing(), kClothingDefaults);
  EXPECT_EQ(data->getCharacterAccesory(), kAccesoryDefaults);
  EXPECT_FALSE(AppData::firstGame());
  EXPECT_EQ(AppData::galleryVisited(), -1);

  AppData::setFirstGame(true);
  // Storing -1, the value for "never set", adds no key, so the flag is the only entry in the
  // record.
  AppData::setGalleryVisited(-1);
  const auto stored = storedRecord();
  EXPECT_EQ(stored.values(), (rt::StoredValues{{"firstGame_1", true}}));

  restart();
  EXPECT_TRUE(AppData::firstGame());
}

TEST_F(AppDataTest, ProgressAndOutfitsSurviveARestart) {
  const auto data = AppData::getInstance();
  for (int i = 0; i < 12; ++i)
    data->storeLevelCompletion(i, i == 0);
  data->storeCharacterClothing(3, 2);
  // Slot 3 already holds -1 and slot 4 goes from 0 to 5, which gives {-1, -1, 0, -1, 5, -1} after
  // the restart.
  data->storeCharacterAccesory(3, -1);
  data->storeCharacterAccesory(4, 5);
  ASSERT_TRUE(data->saveData());

  restart();
  const auto next = AppData::getInstance();
  std::vector<bool> expected(12, false);
  expected[0] = true;
  EXPECT_EQ(next->getLevelsCompletion(), expected);
  EXPECT_EQ(next->getCharacterClothing(), (std::vector<int>{-1, -1, -1, 2, -1, -1}));
  EXPECT_EQ(next->getCharacterAccesory(), (std::vector<int>{-1, -1, 0, -1, 5, -1}));
}

TEST_F(AppDataTest, StoresStayInMemoryUntilSaved) {
  const auto data = AppData::getInstance();
  // Storing index 2 into an empty list grows it to three entries and fills the two before it with
  // false. The index -1 further down is ignored.
  data->storeLevelCompletion(2, true);
  data->storeCharacterClothing(0, 1);
  data->storeCharacterAccesory(-1, 1);
  EXPECT_EQ(data->getLevelsCompletion(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(data->getCharacterAccesory(), kAccesoryDefaults);
  EXPECT_TRUE(storedRecord().values().empty());
}

TEST_F(AppDataTest, GalleryHintIsRememberedOnlyOnceVisited) {
  AppData::getInstance();
  // A 0 is kept for this run but not written, so after a restart the value is -1 again. Only the 1
  // stored later survives.
  AppData::setGalleryVisited(0);
  EXPECT_EQ(AppData::galleryVisited(), 0);
  EXPECT_FALSE(storedRecord().has("galleryVisited"));
  restart();
  EXPECT_EQ(AppData::galleryVisited(), -1);

  AppData::setGalleryVisited(1);
  restart();
  EXPECT_EQ(AppData::galleryVisited(), 1);
}

TEST_F(AppDataTest, UntouchedLookingValuesReadAsDefaults) {
  // Both values have the right type and mean the same as nothing stored, so they must not be
  // logged as damage.
  writeStored({{"firstGame_1", false}, {"galleryVisited", std::int64_t{0}}});
  EXPECT_FALSE(AppData::firstGame());
  EXPECT_EQ(AppData::galleryVisited(), -1);
  EXPECT_FALSE(loggedAbout("firstGame_1"));
  EXPECT_FALSE(loggedAbout("galleryVisited"));
}

TEST_F(AppDataTest, ACompletionListOfAnotherLengthKeepsTheProgressItHolds) {
  struct Case {
    std::vector<bool> stored;
    std::vector<bool> loaded;
  };
  const std::vector<bool> twelve = {true,  true,  true,  false, false, false,
                                    false, false, false, false, false, false};
  std::vector<bool> thirteen = twelve;
  thirteen.push_back(true);
  // Shorter lists keep their own length, while the list of thirteen loses its last entry and loads
  // as the first twelve.
  const Case cases[] = {
      {{true, true, true}, {true, true, true}},
      {{true, false, true, true, true}, {true, false, true, true, true}},
      {thirteen, twelve},
  };
  for (const auto& c : cases) {
    // The restart drops what the previous case loaded, and removing the folder also removes its
    // backup, so each case starts from its own record alone.
    restart();
    std::filesystem::remove_all(dataFolder());
    writeStored({{"levelsCompletion", c.stored}});
    EXPECT_EQ(AppData::getInstance()->getLevelsCompletion(), c.loaded) << c.stored.size();
  }
}

TEST_F(AppDataTest, DamagedValuesFallBackKeyByKey) {
  struct Case {
    const char* key;
    rt::StoredValue damaged;
  };
  // Each row breaks one key through a wrong type, a wrong length, a wrong element type or a number
  // out of range. Twelve integers, for example, have the right length for the completion list but
  // are not booleans.
  const Case cases[] = {
      {"levelsCompletion", std::int64_t{7}},
      {"levelsCompletion", std::vector<std::int64_t>(12, 1)},
      {"characterClothing", true},
      {"characterClothing", std::vector<std::int64_t>{1, 2, 3}},
      {"characterClothing", std::vector<bool>(6, true)},
      {"characterAccesory", std::vector<std::int64_t>(7, 1)},
      {"characterAccesory", std::int64_t{3}},
      // Past the int range: cut to an int they would read as 1 and -1.
      {"characterClothing", std::vector<std::int64_t>{1, 2, 3, 4, 5, 4294967297}},
      {"characterAccesory", std::vector<std::int64_t>{-4294967297, 2, 3, 4, 5, 0}},
      {"galleryVisited", std::int64_t{4294967297}},
      {"firstGame_1", std::int64_t{1}},
      {"firstGame_1", std::vector<bool>{true}},
      {"galleryVisited", true},
      {"galleryVisited", std::vector<std::int64_t>{1}},
  };
  const std::vector<bool> progress = {true,  true,  false, false, false, false,
                                      false, false, false, false, false, false};
  const std::vector<std::int64_t> outfits = {1, 2, 3, 4, 5, 0};
  const rt::StoredValues good = {{"levelsCompletion", progress},
                                 {"characterClothing", outfits},
                                 {"characterAccesory", outfits},
                                 {"firstGame_1", true},
                                 {"galleryVisited", std::int64_t{1}}};
  // Each case runs twice. Without a backup only the damaged key falls back to its default; with
  // one it takes its value from there. Clothing stored as {1, 2, 3} thus loads as six times -1
  // alone, and as {1, 2, 3, 4, 5, 0} with the backup.
  for (const bool goodBackup : {false, true}) {
    for (const auto& c : cases) {
      const std::string key = c.key;
      const std::string where = key + (goodBackup ? " with a good backup" : " alone");
      restart();
      std::filesystem::remove_all(dataFolder());
      // The values pass the record's checksum; only the game can tell they are wrong.
      if (goodBackup) writeStored(good);
      // Only one key differs from the good record, so the checks below also show that the other
      // four load untouched.
      rt::StoredValues damaged = good;
      damaged[c.key] = c.damaged;
      writeStored(damaged);
      // Cleared after the records are planted, so that the log checks see only what loading them
      // reports.
      logged_.clear();

      const auto data = AppData::getInstance();
      const bool lost = !goodBackup;
      const std::vector<int> loadedOutfits(outfits.begin(), outfits.end());
      EXPECT_EQ(data->getLevelsCompletion(),
                lost && key == "levelsCompletion" ? std::vector<bool>{} : progress)
          << where;
      EXPECT_EQ(data->getCharacterClothing(),
                lost && key == "characterClothing" ? kClothingDefaults : loadedOutfits)
          << where;
      EXPECT_EQ(data->getCharacterAccesory(),
                lost && key == "characterAccesory" ? kAccesoryDefaults : loadedOutfits)
          << where;
      EXPECT_EQ(AppData::firstGame(), !(lost && key == "firstGame_1")) << where;
      EXPECT_EQ(AppData::galleryVisited(), lost && key == "galleryVisited" ? -1 : 1) << where;
      EXPECT_TRUE(loggedAbout(key)) << where;
      EXPECT_EQ(loggedAbout(".bak"), goodBackup) << where;
    }
  }
}

TEST_F(AppDataTest, AValueTakenFromTheBackupIsWhatTheNextSaveKeeps) {
  // This record becomes the backup when the next line writes the same key with the wrong type.
  // Saving a different key must then write the flag back as true, not carry the 1 along.
  writeStored({{"firstGame_1", true}});
  writeStored({{"firstGame_1", std::int64_t{1}}});
  AppData::setGalleryVisited(1);
  EXPECT_EQ(storedRecord().getBool("firstGame_1"), true);
}

TEST_F(AppDataTest, UnreadableRecordStartsAsAFirstStart) {
  std::ofstream(storedRecord().path()) << "{\"levelsCompletion\": [tru";
  const auto data = AppData::getInstance();
  EXPECT_TRUE(data->getLevelsCompletion().empty());
  EXPECT_EQ(data->getCharacterAccesory(), kAccesoryDefaults);
  EXPECT_FALSE(AppData::firstGame());
}

TEST_F(AppDataTest, RefusedFlushIsLoggedAndReportedAsNotSaved) {
  const auto data = AppData::getInstance();
  // The folder turns into a file, so nothing can be written into it.
  std::filesystem::remove_all(dataFolder());
  std::ofstream(dataFolder()) << "not a folder";
  logged_.clear();

  data->storeLevelCompletion(0, true);
  EXPECT_FALSE(data->saveData());
  EXPECT_TRUE(loggedAbout("not saved"));
  // A refused save does not undo the change in memory.
  EXPECT_EQ(data->getLevelsCompletion(), std::vector<bool>{true});

  logged_.clear();
  AppData::setFirstGame(true);
  EXPECT_TRUE(loggedAbout("not saved"));
  EXPECT_TRUE(AppData::firstGame());
  std::filesystem::remove(dataFolder());
}

}  // namespace
