/*
 * Compares a drawn picture with a stored PNG and fails the running test when too many pixels are
 * too far apart. With MOSSMEND_BLESS set to 1 it writes the PNG and compares nothing. After a
 * mismatch it saves the drawn picture and a difference picture for inspection.
 */
#include "Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "runtime/image/Png.h"

namespace {

constexpr int kChannelTolerance = 24;
// For a picture of 96 by 96 this allows 46 of the 9216 pixels.
constexpr double kDifferingShare = 0.005;

}  // namespace

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  // Alpha counts as a channel too. The casts to int come before the subtraction, which would wrap
  // around in unsigned arithmetic.
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                     static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

void expectMatchesGolden(const rt::Image& actual, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path golden =
      fs::path(MOSSMEND_SOURCE_DIR) / "tests/runtime/render/golden" / (name + ".png");
  const char* bless = std::getenv("MOSSMEND_BLESS");
  if (bless != nullptr && std::string(bless) == "1") {
    std::string error;
    ASSERT_TRUE(rt::writePng(actual, golden.string(), &error)) << error;
    std::cout << "blessed " << golden.string() << "\n";
    return;
  }
  std::string error;
  auto expected = rt::readPng(golden.string(), &error);
  // A failed ASSERT returns from this function only, so the caller goes on to its next picture.
  ASSERT_TRUE(expected) << error << " (run with MOSSMEND_BLESS=1 to create it)";

  bool same = expected->width == actual.width && expected->height == actual.height;
  std::size_t differing = 0;
  rt::Image difference(actual.width, actual.height, 0xff000000);
  // Pictures of different sizes are not walked, as their pixels do not pair up; the report then
  // gives 0 differing pixels and the difference picture stays black.
  if (same) {
    for (int y = 0; y < actual.height; ++y)
      for (int x = 0; x < actual.width; ++x) {
        const int d = channelDifference(actual.at(x, y), expected->at(x, y));
        if (d > kChannelTolerance) {
          ++differing;
          difference.at(x, y) = 0xffff0000;
        } else if (d > 0) {
          // Tolerated differences show as grey, brighter the larger they are: 1 gives 5 and the
          // limit of 24 gives 127. Red is kept for pixels past the limit.
          const auto grey = static_cast<std::uint32_t>(d * 255 / kChannelTolerance / 2);
          difference.at(x, y) = 0xff000000 | (grey << 16) | (grey << 8) | grey;
        }
      }
    same = static_cast<double>(differing) <=
           kDifferingShare * static_cast<double>(actual.pixels.size());
  }
  if (same) return;

  const fs::path out = fs::path(MOSSMEND_BUILD_DIR) / "golden-failures";
  fs::create_directories(out);
  const fs::path actualPath = out / (name + ".actual.png");
  const fs::path diffPath = out / (name + ".diff.png");
  rt::writePng(actual, actualPath.string(), nullptr);
  rt::writePng(difference, diffPath.string(), nullptr);
  ADD_FAILURE() << name << ": " << actual.width << "x" << actual.height << " against "
                << expected->width << "x" << expected->height << ", " << differing
                << " pixels differ\n  expected " << golden.string() << "\n  actual   "
                << actualPath.string() << "\n  diff     " << diffPath.string();
}
