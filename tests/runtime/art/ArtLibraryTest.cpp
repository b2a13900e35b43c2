/*
 * Checks how ArtLibrary turns keys and class names into files under an asset folder's art
 * directory, and files into clips. Tests of lookup and independence read the fixtures folder,
 * while tests that write, delete or link files use a scratch folder. The last test goes through
 * the shared library, whose folder is state common to the whole process and has to be reset.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/art/detail/AssetFolder.h"
#include "runtime/device/Resets.h"

namespace rt {
namespace {

// This stands in for an asset folder, so the art lies one level further down, in fixtures/art.
const std::filesystem::path kFixtures = MOSSMEND_SOURCE_DIR "/tests/runtime/art/fixtures";

// A scratch asset folder of the test's own, removed afterwards.
class ScratchAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("mossmend-art-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "art");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The path is relative to art/, and missing folders are made on the way. Writing to the same
  // name again replaces the file. The stream is a temporary, so the text is flushed and closed
  // before the call returns and a library can read it at once.
  void write(const std::string& relative, const std::string& text) {
    const auto path = folder_ / "art" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  std::filesystem::path folder_;
};

TEST(ArtLibrary, KeysAndClassesFindTheirFiles) {
  ArtLibrary library(kFixtures);
  library.mapKeyToClass("ui.replay_button_view", "PlayAgainGraphics");
  struct Case {
    std::string key;
    std::string file;
  };
  // The dot in a key becomes a folder: "ui.title_view" is ui/title_view.svg, and a key without one
  // lies directly in art/. A key mapped to a class leaves that rule and goes to classes/ under the
  // class name.
  const Case cases[] = {{"ui.title_view", "ui/title_view.svg"},
                        {"plaster_view_0", "plaster_view_0.svg"},
                        {"ui.replay_button_view", "classes/PlayAgainGraphics.svg"}};
  for (const auto& c : cases) {
    EXPECT_EQ(library.fileForKey(c.key), kFixtures / "art" / c.file);
    // The clip carries the key that was asked for, even when its file was found through a class.
    EXPECT_EQ(library.createByKey(c.key)->artKey(), c.key);
  }
  const auto button = library.createByClass("PlayAgainGraphics");
  EXPECT_EQ(button->artKey(), "PlayAgainGraphics");
  EXPECT_EQ(button->totalFrames(), 2);
  EXPECT_NE(button->getChildByName("hotspot"), nullptr);
}

TEST(ArtLibrary, EveryCreationIsANewIndependentClip) {
  ArtLibrary library(kFixtures);
  const auto a = library.createByKey("character.puppy_view");
  const auto b = library.createByKey("character.puppy_view");
  ASSERT_NE(a, b);
  // Three kinds of change are made to a: a nested clip's frame, a child's visibility and its own
  // position. None may show in b, nor in a clip created afterwards, so nothing may be shared back
  // through the template.
  a->getChild<Clip>("eyes")->gotoAndStop("shut");
  a->getChildByName("wound_0")->setVisible(true);
  a->setX(50);
  EXPECT_EQ(b->getChild<Clip>("eyes")->currentFrame(), 1);
  EXPECT_FALSE(b->getChildByName("wound_0")->visible());
  EXPECT_EQ(library.createByKey("character.puppy_view")->x(), 0);
}

TEST(ArtLibrary, UnsafeOrMissingNamesAreErrorsNamingWhatWasAsked) {
  ArtLibrary library(kFixtures);
  try {
    library.createByKey("ui.no_such_view");
    FAIL();
  } catch (const ArtError& e) {
    const std::string what = e.what();
    // The message must hold both the key asked for and the full path it led to, so a wrong key can
    // be told from a misplaced file.
    EXPECT_NE(what.find("key \"ui.no_such_view\""), std::string::npos) << what;
    EXPECT_NE(what.find((kFixtures / "art/ui/no_such_view.svg").string()), std::string::npos)
        << what;
  }
  EXPECT_THROW(library.createByClass("NoSuchGraphics"), ArtError);
  // These are refused while the key is turned into a path. "ui." and ".x" have an empty part,
  // "a.b.c" has one dot too many, and "ui. x" holds a space.
  for (const char* key : {"../secret", "ui/../../x", "ui.", ".x", "", "a.b.c", "ui. x"})
    EXPECT_THROW(library.fileForKey(key), ArtError) << key;
  EXPECT_THROW(library.fileForClass("../Evil"), ArtError);
}

TEST_F(ScratchAssets, TemplatesAreReadOnceAndFailuresAreRetried) {
  ArtLibrary library(folder_);
  write("ui/a.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g id='x'/></svg>");
  library.createByKey("ui.a");
  // With the file gone, the second creation can only succeed from the template kept in memory.
  std::filesystem::remove(folder_ / "art/ui/a.svg");
  EXPECT_NE(library.createByKey("ui.a")->getChildByName("x"), nullptr);

  write("ui/b.svg", "<svg xmlns='http://www.w3.org/2000/svg'><blob/></svg>");
  // A failed load must leave nothing behind under the key, or the corrected file written next
  // would never be read.
  EXPECT_THROW(library.createByKey("ui.b"), ArtError);
  write("ui/b.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g id='y'/></svg>");
  EXPECT_NE(library.createByKey("ui.b")->getChildByName("y"), nullptr);
}

TEST_F(ScratchAssets, APipeNamedLikeAPictureIsAnErrorNotAHang) {
  ArtLibrary library(folder_);
  write("ui/a.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image href='pic.png'/></svg>");
  // Opening a pipe for reading blocks until something opens it for writing, and nothing here does.
  // The kind of file therefore has to be checked before it is opened.
  ASSERT_EQ(mkfifo((folder_ / "art/ui/pic.png").c_str(), 0600), 0);
  try {
    library.createByKey("ui.a");
    FAIL() << "a pipe was taken for a picture";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("pic.png: is a pipe"), std::string::npos) << e.what();
  }
}

TEST_F(ScratchAssets, LinksMayRenameArtInsideTheFolderButNotReachOutOfIt) {
  const auto outside = folder_ / "outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "x.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><g id='x'/></svg>";
  // A real picture is copied, so the error has to come from where it lies and not from its
  // contents.
  std::filesystem::copy_file(kFixtures / "art/gallery/badge.png", outside / "x.png");
  write("ui/inside.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g id='in'/></svg>");
  std::filesystem::create_symlink(folder_ / "art/ui/inside.svg", folder_ / "art/ui/renamed.svg");
  std::filesystem::create_symlink(outside / "x.svg", folder_ / "art/ui/out.svg");
  std::filesystem::create_symlink(outside / "x.png", folder_ / "art/ui/out.png");
  // This file itself lies inside the folder; only the picture it refers to leads out. The rule
  // thus has to hold for images as well as for art files.
  write("ui/pic.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image href='out.png'/></svg>");

  ArtLibrary library(folder_);
  EXPECT_NE(library.createByKey("ui.renamed")->getChildByName("in"), nullptr);
  for (const char* key : {"ui.out", "ui.pic"}) {
    try {
      library.createByKey(key);
      ADD_FAILURE() << key << " was read from outside the art folder";
    } catch (const ArtError& e) {
      EXPECT_NE(std::string(e.what()).find("leads out of the art folder"), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(ScratchAssets, ListingNamesEachReachableFileByItsKey) {
  write("classes/CloseGraphics.svg", "<svg/>");
  write("ui/play_button_view.svg", "<svg/>");
  write("plaster_view_1.svg", "<svg/>");
  write("ui/notes.txt", "not art");
  // A key has at most one dot and so reaches one folder deep. This file lies two deep, and the
  // list must leave it out.
  write("deep/er/unreachable.svg", "<svg/>");
  std::vector<std::string> keys;
  for (const auto& entry : ArtLibrary(folder_).list())
    keys.push_back(entry.key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"CloseGraphics", "plaster_view_1", "ui.play_button_view"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ArtLibrary(folder_ / "nowhere").list().empty());
}

TEST_F(ScratchAssets, TheAssetFolderIsFoundBesideTheProgramElseInTheSourceTree) {
  std::filesystem::create_directories(folder_ / "beside/assets/art");
  std::filesystem::create_directories(folder_ / "above/bin");
  std::filesystem::create_directories(folder_ / "above/assets/art");
  std::filesystem::create_directories(folder_ / "bare/bin");
  // The program's own folder is tried, then its parent. "bare/bin" has assets in neither place, so
  // the source tree's folder is the answer.
  EXPECT_EQ(findAssetFolder(folder_ / "beside"), folder_ / "beside/assets");
  EXPECT_EQ(findAssetFolder(folder_ / "above/bin"), folder_ / "above/assets");
  EXPECT_EQ(findAssetFolder(folder_ / "bare/bin"),
            std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
}

TEST(ArtLibrary, TheSharedLibraryReadsTheFolderItIsGiven) {
  ArtLibrary::useAssetFolder(kFixtures);
  EXPECT_EQ(ArtLibrary::shared().assetFolder(), kFixtures);
  EXPECT_EQ(ArtLibrary::shared().createByKey("ui.title_view")->artKey(), "ui.title_view");
  // The shared library outlives this test, so without the reset later tests in the same process
  // would read the fixtures.
  resetAll();
  EXPECT_NE(ArtLibrary::shared().assetFolder(), kFixtures);
}

}  // namespace
}  // namespace rt
