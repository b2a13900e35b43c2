/*
 * Saves small pictures through the camera roll and checks the files and the notices that follow.
 * Adding a picture only starts the save; waiting lets the work finish, and the pump then calls the
 * complete or error listeners. Tests therefore add, wait and pump in that order. The folder and
 * the support switch are set for all rolls at once, not for a single one.
 */
#include "runtime/services/CameraRoll.h"

#include <fstream>
#include <set>

#include "ServicesTest.h"
#include "runtime/image/Png.h"
#include "runtime/services/ServicesSetup.h"

namespace {

struct CameraRollTest : ServicesTest {
  std::vector<std::string> completed, failed;
  std::shared_ptr<rt::CameraRoll> roll = rt::CameraRoll::create();

  void SetUp() override {
    // Overriding hides the base's SetUp, so it has to be called here for the shared fixture to be
    // ready.
    ServicesTest::SetUp();
    roll->complete().add([this](const std::string& file) { completed.push_back(file); });
    roll->error().add([this](const std::string& why) { failed.push_back(why); });
  }
  static rt::Image picture() {
    rt::Image image(4, 3, 0xFFFFFFFF);
    // One pixel off the middle with three different channels: a picture saved mirrored, upside
    // down or with swapped channels would not compare equal.
    image.at(1, 2) = 0xFF102030;
    return image;
  }
};

TEST_F(CameraRollTest, TheCompletionArrivesInALaterFramesPump) {
  rt::setCameraRollFolder(folder / "Pictures" / "Mossmend");
  roll->add(picture());
  EXPECT_TRUE(completed.empty());
  rt::waitForCameraRoll();
  // The save is done by now, yet no listener may run before the pump.
  EXPECT_TRUE(completed.empty());
  rt::pumpCameraRoll();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(failed.empty());

  const std::filesystem::path file = completed[0];
  EXPECT_EQ(file.parent_path(), folder / "Pictures" / "Mossmend");
  EXPECT_TRUE(file.filename().string().starts_with("Mossmend ")) << file;
  const auto loaded = rt::readPng(file.string(), nullptr);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels, picture().pixels);

  // A notice is delivered once; a second pump finds nothing left to tell.
  rt::pumpCameraRoll();
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(CameraRollTest, PicturesSavedTogetherNeverOverwriteEachOtherOrOlderFiles) {
  rt::setCameraRollFolder(folder);
  // All four are added before any wait, so their names must differ even when they are saved at
  // nearly the same moment.
  for (int i = 0; i < 4; ++i)
    roll->add(picture());
  rt::waitForCameraRoll();
  rt::pumpCameraRoll();
  ASSERT_EQ(completed.size(), 4u);
  // A set drops equal names, so a size of 4 means four different files.
  EXPECT_EQ(std::set<std::string>(completed.begin(), completed.end()).size(), 4u);
  for (const auto& file : completed)
    EXPECT_TRUE(rt::readPng(file, nullptr)) << file;
}

TEST_F(CameraRollTest, AFolderThatCannotBeWrittenGivesTheErrorNotice) {
  std::ofstream(folder / "plain-file") << "x";
  const std::filesystem::path folders[] = {folder / "plain-file" / "Mossmend", "/proc/self", ""};
  for (const auto& target : folders) {
    // The listeners append to the same lists in each case, so they are emptied to count one
    // failure at a time.
    completed.clear();
    failed.clear();
    rt::setCameraRollFolder(target);
    roll->add(picture());
    rt::waitForCameraRoll();
    rt::pumpCameraRoll();
    EXPECT_TRUE(completed.empty()) << target;
    ASSERT_EQ(failed.size(), 1u) << target;
    EXPECT_FALSE(failed[0].empty());
  }
  // The warnings add up over the loop, one for each of the three folders.
  EXPECT_EQ(countLogged(rt::log::Level::Warning), 3u);
}

TEST_F(CameraRollTest, AHeadlessRunSavesNoPictureThroughALinkPlantedAsItsSnapshotsFolder) {
  const auto outside = folder / "outside";
  std::filesystem::create_directories(outside);
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directory_symlink(outside, folder / "data" / "snapshots");
  // The link must be in place before this call, which directs the pictures to the snapshots folder
  // below the data folder.
  rt::setUpServices({folder / "data", true});
  roll->add(picture());
  rt::waitForCameraRoll();
  rt::pumpCameraRoll();
  EXPECT_TRUE(completed.empty());
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].find((folder / "data" / "snapshots").string() + ": is a link"),
            std::string::npos)
      << failed[0];
  // The error notice alone would not prove that nothing was written, so the folder behind the link
  // is checked too.
  EXPECT_TRUE(std::filesystem::is_empty(outside));
}

TEST_F(CameraRollTest, ARollLetGoWhileSavingStillDeliversItsNotice) {
  rt::setCameraRollFolder(folder);
  int notices = 0;
  auto kept = rt::CameraRoll::create();
  kept->complete().add([&](const std::string&) { ++notices; });
  kept->add(picture());
  // Dropped before the wait and the pump, so the pending save has to keep the listeners alive
  // until its notice is out.
  kept.reset();
  rt::waitForCameraRoll();
  rt::pumpCameraRoll();
  EXPECT_EQ(notices, 1);
}

TEST_F(CameraRollTest, ARollMadeToTakeNoPicturesTakesThemAgainAfterTheReset) {
  EXPECT_TRUE(rt::CameraRoll::isSupported());
  rt::setCameraRollSupported(false);
  EXPECT_FALSE(rt::CameraRoll::isSupported());
  // The switch is static and would outlast this test, so the reset has to restore it.
  rt::resetAll();
  EXPECT_TRUE(rt::CameraRoll::isSupported());
}

TEST(CameraRollFolder, FollowsThePicturesFolderOfTheDesktop) {
  struct Case {
    std::optional<std::string> pictures;
    std::filesystem::path expected;
  };
  // Only an absolute pictures folder is taken; a relative one is passed over for Pictures in the
  // home folder, just like a missing one.
  const Case cases[] = {{"/pics", "/pics/Mossmend"},
                        {std::nullopt, "/home/p/Pictures/Mossmend"},
                        {"relative", "/home/p/Pictures/Mossmend"}};
  for (const auto& c : cases) {
    // Answers in place of the environment, so the result does not depend on the machine running
    // the test.
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
      if (name == "XDG_PICTURES_DIR") return c.pictures;
      if (name == "HOME") return "/home/p";
      return std::nullopt;
    };
    EXPECT_EQ(rt::defaultCameraRollFolder(lookup), c.expected);
  }
}

}  // namespace
