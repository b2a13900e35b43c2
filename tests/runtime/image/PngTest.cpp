/*
 * Writes pictures with rt::writePng, reads them back with rt::readPng, and checks both the pixels
 * and the failures. Each test works in a folder of its own, which the fixture makes and removes,
 * so counting the entries there shows whether a write left anything behind. Inputs that writePng
 * would not produce, such as pipes, false headers and RGB24 pictures, are made with system calls
 * or with Cairo directly. Failures are expected as a false or null result, mostly together with a
 * message that names the path or the reason.
 */
#include "runtime/image/Png.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "runtime/image/CairoHandles.h"

namespace {

namespace fs = std::filesystem;

// The test's name is part of the folder's path, so tests of this fixture do not see each other's
// files.
class PngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left; removing a folder that does not
    // exist is no error.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Counts the direct entries, folders included; the default iterator stands for the end of the
  // listing.
  std::size_t filesIn(const fs::path& d) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(d), {}));
  }
  fs::path dir;
};

TEST_F(PngTest, RoundTripKeepsPixelsIncludingTranslucent) {
  rt::Image image(3, 2);
  image.at(0, 0) = 0xffff0000;  // opaque red
  image.at(1, 0) = 0x00000000;  // clear
  // Premultiplied means that each colour is already scaled by alpha: full red at alpha 0x80 is
  // stored as red 0x80.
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
  // Smaller than the first picture and of another colour, so any remains of the old file would
  // show in the size or the pixel.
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
  // The one entry is the folder "taken" itself; a leftover temporary would make it two.
  EXPECT_EQ(filesIn(dir), 1u);

  error.clear();
  EXPECT_FALSE(rt::writePng(rt::Image(2, 2), (dir / "missing" / "a.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(PngTest, RefusesPicturesThatCannotBeWritten) {
  rt::Image broken(4, 4);
  // The picture still claims 4x4, which is 16 pixels, but holds 3; writing it by its size would
  // read past the end.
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
  // Starts like the PNG signature and then departs from it, so a look at the first four bytes
  // alone would not refuse it.
  std::ofstream(broken) << "\x89PNG but not really";
  for (const auto& path : {missing, broken}) {
    std::string error;
    EXPECT_EQ(rt::readPng(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

TEST_F(PngTest, ReadingWhatIsNotAFileFailsAtOnceWithTheName) {
  const auto pipe = dir / "pipe.png";
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here: a reader that did not look at the kind of file first would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir / "folder.png");
  // The link has to be followed to see the device behind it, and reading that device never comes
  // to an end.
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

// The CRC of PNG chunks.
std::uint32_t chunkCrc(std::string_view bytes) {
  // Works bit by bit from the lowest bit up, starting from all ones and inverting at the end. The
  // cast to unsigned char matters: a negative char would be sign-extended and spoil the upper 24
  // bits.
  std::uint32_t c = 0xFFFFFFFFU;
  for (const char ch : bytes) {
    c ^= static_cast<unsigned char>(ch);
    for (int bit = 0; bit < 8; ++bit)
      c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFU;
}

// Overwrites four bytes in place, the lowest byte last, so they must already exist. 16385, which
// is 0x4001, becomes 00 00 40 01.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 3; i >= 0; --i, v >>= 8)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(v & 0xFF);
}

// A small, well-formed PNG whose header claims width x height: what a picture bomb looks like
// until its pixels are decoded.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string bytes;
  rt::CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  cairo_surface_write_to_png_stream(
      s.get(),
      [](void* out, const unsigned char* data, unsigned int n) {
        // Cairo may hand over the file in several pieces, so each is appended. The lambda captures
        // nothing, as a C callback requires, and gets the string through the closure pointer.
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  // The file opens with 8 bytes of signature, 4 of length and 4 of chunk type, so the width is at
  // 16 and the height at 20.
  putBigEndian(bytes, 16, width);
  putBigEndian(bytes, 20, height);
  // Must come after both sizes are in place. The checksum covers the type and the 13 data bytes,
  // 17 bytes from offset 12, and is stored right behind them at 29. With a stale one the file
  // could be refused as damaged instead of as too large.
  putBigEndian(bytes, 29, chunkCrc(std::string_view(bytes).substr(12, 17)));
  return bytes;
}

TEST_F(PngTest, APictureTooWideTallOrLargeIsRefusedBeforeItsPixelsAreDecoded) {
  // 16385 is one past the longest side allowed. 8192x8192 has permitted sides and is refused for
  // its area, and the last pair has a product that does not fit in 32 bits.
  const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
      {30000, 30000}, {16385, 1}, {1, 16385}, {8192, 8192}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& [w, h] : sizes) {
    const auto path = (dir / "bomb.png").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(path, std::ios::binary) << pngClaiming(w, h);
    std::string error;
    EXPECT_EQ(rt::readPng(path, &error), nullptr) << w << "x" << h;
    EXPECT_NE(error.find(path + ": a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                         " pixels is larger than one may be"),
              std::string::npos)
        << error;
  }
  // A real one, which decodes in a moment, is refused all the same.
  const auto wide = (dir / "wide.png").string();
  rt::CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16385, 1));
  ASSERT_EQ(cairo_surface_write_to_png(s.get(), wide.c_str()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(rt::readPng(wide, nullptr), nullptr);
  // The largest a picture may be still reads.
  const auto largest = (dir / "largest.png").string();
  rt::CairoSurface tall(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 16384));
  ASSERT_EQ(cairo_surface_write_to_png(tall.get(), largest.c_str()), CAIRO_STATUS_SUCCESS);
  EXPECT_TRUE(rt::readPng(largest, nullptr));
}

TEST_F(PngTest, AWriteRefusedForWantOfSpaceSaysSo) {
  // A file-size limit refuses the write half-way, as a full disk does.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process; ignored, it lets the write fail with EFBIG instead.
  const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered, since an ordinary process could not raise a lowered hard limit
  // again.
  limited.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &limited);
  std::string error;
  rt::Image noise(64, 64);
  // Scattered colours keep compression from squeezing the file under the 100 bytes. Pixel 1, for
  // example, is 0x9e3779b1 shifted down by 8, which gives 0xff9e3779.
  for (std::size_t i = 0; i < noise.pixels.size(); ++i)
    noise.pixels[i] = 0xff000000U | static_cast<std::uint32_t>(i * 2654435761U >> 8);
  const bool written = rt::writePng(noise, (dir / "a.png").string(), &error);
  // Put back before any expectation runs, because the limit holds for the whole process, including
  // a report that the tests write to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, savedHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_EQ(filesIn(dir), 0u);
}

TEST_F(PngTest, ReadsOpaqueFormatsAsOpaqueArgb) {
  // A fixture written by Cairo from an RGB24 surface stores no alpha channel.
  const auto path = (dir / "rgb.png").string();
  rt::CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1));
  {
    // The block releases the drawing context before the surface is written out.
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
