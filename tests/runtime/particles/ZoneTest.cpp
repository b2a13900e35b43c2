/*
 * Checks where the particle zones place points and which points they count as inside. The tests of
 * randomPoint() queue fixed values with randoms() and compare the points with positions worked out
 * by hand, so the order in which a zone draws its values is tested too. Sector, ring and disc take
 * the radius first and the angle second. Y grows downward, so a negative y is above the centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ParticleFixture.h"
#include "runtime/particles/LineZone.h"
#include "runtime/particles/PointZone.h"
#include "runtime/particles/RectangleZone.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/SectorZone.h"

namespace {

using ZoneTest = ParticleTest;
constexpr double kPi = std::numbers::pi;

// Adding 25 turns to -160 gives -2.920, and one more turn would pass the upper limit 0. A minimum
// above the maximum, as in {1, 0.5}, stays as given.
TEST_F(ZoneTest, SectorLowerLimitIsRaisedByWholeTurns) {
  struct Case {
    double min, max, raised;
  };
  const Case cases[] = {
      {-160, 0, -2.920},       {-180, 0, -4.071}, {-kPi, 0, -kPi},
      {-4 * kPi, 0, -2 * kPi},  // exactly two turns: one turn is kept, not none
      {-2 * kPi, 0, -2 * kPi}, {1, 0.5, 1},       {-7, 3, -7 + 2 * kPi},
  };
  for (const auto& c : cases) {
    rt::SectorZone zone({0, 0}, 200, 120, c.min, c.max);
    EXPECT_NEAR(zone.minAngle(), c.raised, 5e-4) << c.min << ".." << c.max;
    EXPECT_EQ(zone.maxAngle(), c.max);
  }
}

TEST_F(ZoneTest, AngledStarsNeverStartDownward) {
  rt::SectorZone angled({0, 0}, 200, 120, -160, 0);
  // Draws lie below 1, so 1 - 1e-12 serves as the far end of both ranges.
  randoms({0, 0, 1 - 1e-12, 1 - 1e-12, 0.5, 0.5});
  // Declarators are evaluated left to right, so each point takes the next pair of queued values.
  const rt::Point first = angled.randomPoint(), last = angled.randomPoint(),
                  mid = angled.randomPoint();
  // 12.7° above the left horizontal at the inner radius, the right horizontal at the outer one.
  EXPECT_NEAR(std::atan2(-first.y, -first.x) * 180 / kPi, 12.7, 0.05);
  EXPECT_NEAR(std::hypot(first.x, first.y), 120, 1e-6);
  EXPECT_NEAR(last.x, 200, 1e-6);
  EXPECT_NEAR(last.y, 0, 1e-6);
  EXPECT_LT(mid.y, 0);
  EXPECT_TRUE(angled.contains({0, -150}));
  EXPECT_FALSE(angled.contains({0, 150}));
}

TEST_F(ZoneTest, EarthCrumbsFanFromBelowTheLeftOverTheTop) {
  // The limit -180 is raised to -4.071 rad, or -233.2°, the same direction as 126.8° clockwise;
  // hence 130° is inside and 120° is not.
  rt::SectorZone earth({0, 0}, 160, 10, -180, 0);
  randoms({0.5, 0});
  const rt::Point p = earth.randomPoint();
  EXPECT_NEAR(std::atan2(p.y, -p.x) * 180 / kPi, 53.2, 0.05) << "53.2° below the left";
  struct Case {
    double degrees;
    bool inside;
  };
  // Screen directions, clockwise from the right.
  const Case cases[] = {{-90, true},  {180, true}, {130, true},
                        {120, false}, {90, false}, {30, false}};
  for (const auto& c : cases) {
    const double a = c.degrees * kPi / 180;
    EXPECT_EQ(earth.contains({100 * std::cos(a), 100 * std::sin(a)}), c.inside) << c.degrees;
  }
}

TEST_F(ZoneTest, RingSpreadsByArea) {
  rt::RingZone ring({10, 20}, 200, 120);
  // The square of the radius is uniform: a quarter of the way lies at sqrt(120² + ¼(200² − 120²)).
  randoms({0.25, 0.25});
  const rt::Point p = ring.randomPoint();
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y - 20, std::sqrt(120.0 * 120 + 0.25 * (200.0 * 200 - 120 * 120)), 1e-9);
  EXPECT_TRUE(ring.contains({10 + 150, 20}));
  EXPECT_FALSE(ring.contains({10 + 100, 20}));
  EXPECT_FALSE(ring.contains({10 + 201, 20}));
}

TEST_F(ZoneTest, DiscReachesItsCentre) {
  rt::DiscZone disc({5, 5}, 100);
  // A radius draw of 0 gives the centre whatever the angle; 0.25 gives sqrt(0.25) * 100 = 50, and
  // an angle draw of 0.5 is half a turn.
  randoms({0, 0.3, 0.25, 0.5});
  EXPECT_EQ(disc.randomPoint(), (rt::Point{5, 5}));
  const rt::Point p = disc.randomPoint();
  EXPECT_NEAR(p.x, 5 - 50, 1e-9);
  EXPECT_NEAR(p.y, 5, 1e-9);
  EXPECT_TRUE(disc.contains({5, 5}));
}

TEST_F(ZoneTest, LineRectangleAndPoint) {
  rt::LineZone line({100, 50}, {300, 50});
  // The larger corner is given first, yet points are measured from the smaller: x = 90 + 0.5 * 20
  // = 100 and y = -10 + 0.75 * 320 = 230.
  rt::RectangleZone rect({110, 310}, {90, -10});
  rt::PointZone point({40, 500});
  randoms({0.25, 0.5, 0.75});
  EXPECT_EQ(line.randomPoint(), (rt::Point{150, 50}));
  EXPECT_EQ(rect.randomPoint(), (rt::Point{100, 230}));
  EXPECT_EQ(point.randomPoint(), (rt::Point{40, 500}));
  EXPECT_TRUE(line.contains({200, 50}));
  EXPECT_FALSE(line.contains({200, 51}));
  EXPECT_FALSE(line.contains({301, 50}));
  EXPECT_TRUE(rect.contains({90, -10}));
  EXPECT_FALSE(rect.contains({89.9, 0}));
}

}  // namespace
