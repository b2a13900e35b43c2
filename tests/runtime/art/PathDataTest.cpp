/*
 * Parses SVG path strings with appendPathData and compares the commands that land in a Path,
 * written back as text. All but the arcs can be compared exactly; arcs are checked by their end
 * point and height. Malformed strings must throw a ValueError.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/art/detail/PathData.h"
#include "runtime/art/detail/SvgValues.h"

namespace rt::svg {
namespace {

// The commands as text: "M0,0 L10,0 Z"; curves list their control points.
std::string commandsOf(const Path& path) {
  std::ostringstream out;
  // Both tables are indexed by the number of the command's op, so they must follow the order of
  // that enum: move, line, quadratic, cubic, close. Reordering it would print wrong letters and
  // read the wrong number of points.
  const char* letters = "MLQCZ";
  const int points[] = {1, 1, 2, 3, 0};
  for (const auto& c : path.commands()) {
    const int op = static_cast<int>(c.op);
    if (out.tellp() > 0) out << ' ';
    out << letters[op];
    for (int i = 0; i < points[op]; ++i)
      out << (i ? " " : "") << c.p[i].x << ',' << c.p[i].y;
  }
  return out.str();
}

std::string read(const char* d) {
  Path path;
  appendPathData(d, path);
  return commandsOf(path);
}

TEST(PathData, ReadsEveryCommandAbsoluteAndRelative) {
  struct Case {
    const char* d;
    const char* commands;
  };
  // H and V come out as plain lines. S and T mirror the last control point about the current
  // point: (10, 10) about (10, 0) gives (10, -10), and (5, 10) about (10, 0) gives (15, -10).
  const Case cases[] = {
      {"M10 20 L30 40", "M10,20 L30,40"},
      {"m10 20 l5 5", "M10,20 L15,25"},
      {"M0,0 H10 V5 h-3 v-2", "M0,0 L10,0 L10,5 L7,5 L7,3"},
      {"M0 0 10 0 10 10z", "M0,0 L10,0 L10,10 Z"},  // pairs after M are linetos
      {"m1 1 2 0 0 2", "M1,1 L3,1 L3,3"},           // relative to the point before
      {"M0 0L1 1 2 2 3 3", "M0,0 L1,1 L2,2 L3,3"},  // implicit repeat
      {"M0 0 C0 10 10 10 10 0", "M0,0 C0,10 10,10 10,0"},
      {"M5 5 c0 10 10 10 10 0", "M5,5 C5,15 15,15 15,5"},
      {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
      {"M0 0 S5 5 10 0", "M0,0 C0,0 5,5 10,0"},  // S without C: first control = point
      {"M0 0 Q5 10 10 0 T20 0", "M0,0 Q5,10 10,0 Q15,-10 20,0"},
      {"M0 0 q5 10 10 0 t10 0", "M0,0 Q5,10 10,0 Q15,-10 20,0"},
      {"M0 0 L10 0 Z L5 5", "M0,0 L10,0 Z L5,5"},
      {"M0 0 L10 0 z m0 5 l1 0", "M0,0 L10,0 Z M0,5 L1,5"},  // after z, relative to the start
      {"M.5.5L-1-1", "M0.5,0.5 L-1,-1"},
      {"M1e1 2E-1", "M10,0.2"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read(c.d), c.commands) << c.d;
}

TEST(PathData, ArcsTakeFlagsWithoutSeparatorsAndEndWhereTheySay) {
  // A flag is a single digit, so "0120 0" reads as flags 0 and 1 and then the end point 20, 0.
  for (const char* d : {"M0 0 A10 10 0 0 1 20 0", "M0 0 a10 10 0 0 1 20 0", "M0 0a10,10,0,0,1,20,0",
                        "M0 0 A10 10 0 0120 0"}) {
    Path path;
    path.fill = Paint::solid(0);
    appendPathData(d, path);
    EXPECT_NEAR(path.currentPoint().x, 20, 1e-9) << d;
    EXPECT_NEAR(path.currentPoint().y, 0, 1e-9) << d;
    // A half circle above the chord with sweep 1 bulges towards negative y on screen.
    EXPECT_NEAR(path.bounds().top(), -10, 0.5) << d;
  }
  Path twice;
  // The second set of numbers repeats the arc without a letter and starts from x 10, where the
  // first ended, so it finishes at 20.
  appendPathData("M0 0 a5 5 0 0 1 10 0 5 5 0 0 1 10 0", twice);
  EXPECT_NEAR(twice.currentPoint().x, 20, 1e-9);
}

TEST(PathData, BadStringsThrow) {
  // Among these, 2 is no valid arc flag, numbers after Z have no command to repeat, 1e999 does not
  // fit a double, and a trailing comma promises a number that never comes.
  for (const char* d : {"L10 10", "M10", "M10 10 L", "M0 0 X5 5", "M0 0 A10 10 0 2 1 5 5",
                        "M0 0 L1 1 Z 5 5", "M0 0 C1 1 2 2", "M 1 1e999", "M0,0,", "10 10"})
    EXPECT_THROW(
        {
          Path path;
          appendPathData(d, path);
        },
        ValueError)
        << d;
}

}  // namespace
}  // namespace rt::svg
