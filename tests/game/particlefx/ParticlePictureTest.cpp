/*
 * Renders snow and three bursts into one image and counts pixels of the expected colours around
 * the places where the effects were put. The helpers compare colours with a small tolerance, and
 * the emitters are started at staggered times so that one picture catches them all in flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ParticleFxStageTest.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/particlefx/EarthCrumblesEffect.h"
#include "components/particlefx/IceCrumblesEffect.h"
#include "components/particlefx/Snowfall.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"

namespace {

using ParticlePictureTest = ParticleFxStageTest;

// Alpha is left out: the shifts 0, 8 and 16 cover blue, green and red. A channel may differ by 6,
// so green 0xD2 accepts 0xCC to 0xD8. The casts to int keep the difference from wrapping below
// zero.
bool near(std::uint32_t pixel, std::uint32_t colour) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) -
                 static_cast<int>((colour >> shift) & 0xFF)) > 6)
      return false;
  return true;
}

// Pixels of `colour` within `radius` of (cx, cy).
int countAround(const rt::Image& picture, double cx, double cy, double radius,
                std::uint32_t colour) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (std::hypot(x - cx, y - cy) <= radius && near(picture.at(x, y), colour)) ++count;
  return count;
}

TEST_F(ParticlePictureTest, StarsCrumbsAndSnowShowWhereTheyWereSent) {
  auto snow = place<Snowfall>();
  snow->initSnow(0, 0, 900, 400);
  snow->start();
  frames(30);
  // Each caught part-way through its flight: the long-lived stars first, the quick earth last.
  auto stars = place<BlastCartoonStarsEffect>(170, 220);
  stars->start();
  frames(12);
  auto ice = place<IceCrumblesEffect>(470, 220);
  ice->start();
  frames(6);
  auto earth = place<EarthCrumblesEffect>(740, 300);
  earth->start();
  // By now the stars have flown 24 frames, the ice 12 and the earth 6, each well inside its
  // shortest life.
  frames(6);

  // Far enough from the ice colour not to be counted as ice: red 0x9F against 0xB5 is 22 apart,
  // beyond the tolerance of 6.
  const std::uint32_t sky = 0xFF9FD8F5;
  const auto picture = rt::renderToImage(*renderer, 900, 400, sky);
  std::string error;
  ASSERT_TRUE(rt::writePng(*picture, ::testing::TempDir() + "particle_presets.png", &error))
      << error;

  EXPECT_GT(countAround(*picture, 170, 220, 110, 0xFFFFD23F), 200) << "sun stars";
  EXPECT_GT(countAround(*picture, 170, 220, 110, 0xFF3D8FD6), 20) << "ocean stars";
  EXPECT_EQ(countAround(*picture, 470, 220, 110, 0xFFFFD23F), 0) << "stars among the ice";
  EXPECT_GT(countAround(*picture, 470, 220, 110, 0xFFB5E1F7), 100) << "ice crumbs";
  EXPECT_GT(countAround(*picture, 740, 300, 60, 0xFFA0683C), 40) << "earth crumbs";
  // A radius of 1000 takes in the whole picture.
  EXPECT_GT(countAround(*picture, 450, 120, 1000, 0xFFF4FBFF), 200) << "snow";
  EXPECT_TRUE(near(picture->at(880, 390), sky));
}

}  // namespace
