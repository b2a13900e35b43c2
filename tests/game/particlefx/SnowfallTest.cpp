/*
 * Watches a running snowfall frame by frame, first while its flakes fall and then after they are
 * halted. The fixture places and starts the snow, so a test begins with no frame run yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ParticleFxStageTest.h"
#include "components/particlefx/Snowfall.h"

namespace {

class SnowfallTest : public ParticleFxStageTest {
 protected:
  void SetUp() override {
    ParticleFxStageTest::SetUp();
    snow = place<Snowfall>();
    // Left, top, width and height: the area spans x 100 to 400 and y 50 to 250. The limits in the
    // tests add 10 on each side.
    snow->initSnow(100, 50, 300, 200);
    snow->start();
  }
  std::shared_ptr<Snowfall> snow;
};

TEST_F(SnowfallTest, ItSnowsOverTheWholeAreaAndFlakesGoOnlyOutsideTheWidenedArea) {
  double left = 1e9, right = -1e9, lowest = -1e9;
  std::size_t most = 0;
  for (int frame = 0; frame < 240; ++frame) {
    frames(1);
    for (const auto& p : snow->particles()) {
      EXPECT_GE(p.x, 90);
      EXPECT_LE(p.x, 410);
      EXPECT_GE(p.y, 40);
      EXPECT_LE(p.y, 260);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      lowest = std::max(lowest, p.y);
    }
    most = std::max(most, snow->particles().size());
  }
  EXPECT_LT(left, 120);
  EXPECT_GT(right, 380);
  // Seen below the area's bottom edge, so not removed there.
  EXPECT_GT(lowest, 250);
  // 70 a second, each gone within about half a second of falling at 500 a second.
  EXPECT_GT(most, 20u);
  // Falling 210 units at 500 a second takes 0.42 s, so about 70 * 0.42 = 29 flakes are alive at a
  // time.
  EXPECT_LT(most, 60u);
}

TEST_F(SnowfallTest, StoppedFlakesStayPutAndNewOnesStayOnTheTopEdge) {
  frames(20);
  // Halts the flakes' movement but not the emission, so new ones keep appearing and stay at their
  // birth height.
  snow->stopParticles();
  std::map<const rt::DisplayObject*, rt::Point> before;
  for (const auto& p : snow->particles())
    before[p.image.get()] = {p.x, p.y};
  frames(60);
  std::size_t kept = 0, fresh = 0;
  for (const auto& p : snow->particles()) {
    const auto old = before.find(p.image.get());
    if (old != before.end()) {
      ++kept;
      EXPECT_EQ(p.x, old->second.x);
      EXPECT_EQ(p.y, old->second.y);
    } else {
      ++fresh;
      EXPECT_EQ(p.y, 50);
      EXPECT_GE(p.x, 100);
      EXPECT_LE(p.x, 400);
    }
  }
  // No halted flake may vanish during the wait.
  EXPECT_EQ(kept, before.size());
  EXPECT_NEAR(static_cast<double>(fresh), 70, 2);
}

}  // namespace
