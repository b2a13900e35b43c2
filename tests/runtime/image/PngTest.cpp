#include "runtime/image/Png.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "runtime/image/CairoHandles.h"

namespace {

namespace fs = std::filesystem;

class PngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::size_t filesIn(const fs::path& d) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(d), {}));
  }
  fs::path dir;
};

TEST_F(PngTest, RoundTripKeepsPixelsIncludingTranslucent) {
  rt::Image image(3, 2);
  image.at(0, 0) = 0xffff0000;  // opaque red
  image.at(1, 0) = 0x00000000;  // clear
  image.at(2, 0) = 0x80800000;  // half-covered full red, premultiplied
  image.at(0, 1) = 0xff123456;
  image.at(1, 1) = 0xff000000;
  image.at(2, 1) = 0xffffffff;
  std::string error;
  ASSERT_TRUE(rt::writePng(image, (dir / "a.png").string(), &error)) << error;
  auto back = rt::readPng((dir / "a.png").string(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);
  EXPECT_EQ(filesIn(dir), 1u) << "the temporary must be gone";
}

TEST_F(PngTest, OverwritesAnExistingFileWhole) {
  const auto path = (dir / "a.png").string();
  ASSERT_TRUE(rt::writePng(rt::Image(4, 4, 0xff0000ff), path, nullptr));
  ASSERT_TRUE(rt::writePng(rt::Image(2, 1, 0xff00ff00), path, nullptr));
  auto back = rt::readPng(path, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 2);
  EXPECT_EQ(back->at(1, 0), 0xff00ff00u);
}

TEST_F(PngTest, FailedWriteLeavesNoFileBehindAndSaysWhy) {
  // Renaming onto a directory fails after the bytes were written.
  const fs::path target = dir / "taken";
  fs::create_directory(target);
  std::string error;
  EXPECT_FALSE(rt::writePng(rt::Image(2, 2, 0xffffffff), target.string(), &error));
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
  EXPECT_EQ(filesIn(dir), 1u);

  error.clear();
  EXPECT_FALSE(rt::writePng(rt::Image(2, 2), (dir / "missing" / "a.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(PngTest, RefusesPicturesThatCannotBeWritten) {
  rt::Image broken(4, 4);
  broken.pixels.resize(3);
  const rt::Image cases[] = {rt::Image(), rt::Image(0, 5), broken};
  for (const auto& image : cases) {
    std::string error;
    EXPECT_FALSE(rt::writePng(image, (dir / "x.png").string(), &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(filesIn(dir), 0u);
}

TEST_F(PngTest, ReadingMissingOrBrokenFilesFailsWithTheName) {
  const auto missing = (dir / "none.png").string();
  const auto broken = (dir / "broken.png").string();
  std::ofstream(broken) << "\x89PNG but not really";
  for (const auto& path : {missing, broken}) {
    std::string error;
    EXPECT_EQ(rt::readPng(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

TEST_F(PngTest, ReadingWhatIsNotAFileFailsAtOnceWithTheName) {
  const auto pipe = dir / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir / "folder.png");
  fs::create_symlink("/dev/zero", dir / "zero.png");
  for (const auto& [name, why] :
       {std::pair{"pipe.png", "is a pipe"}, std::pair{"folder.png", "is a folder"},
        std::pair{"zero.png", "is a device"}}) {
    const auto path = (dir / name).string();
    std::string error;
    EXPECT_EQ(rt::readPng(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

TEST_F(PngTest, ReadsOpaqueFormatsAsOpaqueArgb) {
  // A fixture written by Cairo from an RGB24 surface stores no alpha channel.
  const auto path = (dir / "rgb.png").string();
  rt::CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1));
  {
    rt::CairoContext cr(cairo_create(s.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 1);
    cairo_paint(cr.get());
  }
  ASSERT_EQ(cairo_surface_write_to_png(s.get(), path.c_str()), CAIRO_STATUS_SUCCESS);
  auto back = rt::readPng(path, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->at(0, 0), 0xff0000ffu);
  EXPECT_EQ(back->at(1, 0), 0xff0000ffu);
}

}  // namespace
