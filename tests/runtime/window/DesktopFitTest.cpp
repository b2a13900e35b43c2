/*
 * Runs the fitting over a table of window sizes, usable desktop areas and frame borders, and
 * compares the results with worked values. The window rectangle is the content alone; the borders
 * lie outside it, so a window at the desktop's top left corner starts at 1, 20 under this title
 * bar.
 */
#include "runtime/window/detail/DesktopFit.h"

#include <gtest/gtest.h>

namespace {

using Fit = rt::DesktopFit;

TEST(DesktopFitTest, AWindowTooLargeForTheDesktopShrinksKeepingItsShape) {
  struct Case {
    const char* what;
    int width, height;
    Fit::Rect usable;
    Fit::Borders borders;
    Fit::Rect window;
    bool changed;
  };
  const Fit::Borders titleBar{20, 1, 1, 1};
  // In the second case the borders leave 1022 by 747. Height is the tighter side, so the width
  // becomes 1024 * 747 / 768 = 996. Framed, that is 998 wide, and half of the 26 left over plus
  // the 1 pixel border gives x = 14.
  const Case cases[] = {
      {"fits under its title bar", 800, 600, {0, 0, 1024, 768}, titleBar, {1, 20, 800, 600}, false},
      {"as large as the monitor", 1024, 768, {0, 0, 1024, 768}, titleBar, {14, 20, 996, 747}, true},
      {"a panel takes the top", 1024, 768, {0, 30, 1024, 738}, titleBar, {34, 50, 956, 717}, true},
      {"wider than the monitor",
       2400,
       1080,
       {0, 0, 1920, 1080},
       titleBar,
       {1, 118, 1918, 863},
       true},
      {"no frame reported", 1024, 768, {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}, false},
      {"a desktop with no room", 1024, 768, {0, 0, 0, 0}, titleBar, {1, 20, 1024, 768}, false},
  };
  for (const auto& c : cases) {
    const Fit fit = Fit::of(c.width, c.height, c.usable, c.borders);
    EXPECT_EQ(fit.changed, c.changed) << c.what;
    EXPECT_EQ(fit.window.x, c.window.x) << c.what;
    EXPECT_EQ(fit.window.y, c.window.y) << c.what;
    EXPECT_EQ(fit.window.width, c.window.width) << c.what;
    EXPECT_EQ(fit.window.height, c.window.height) << c.what;
    // Whole, frame and all, on the desktop.
    if (c.usable.width > 0) {
      // The case with no room keeps its full size and could not pass this, hence the width test
      // above.
      EXPECT_GE(fit.window.y - c.borders.top, c.usable.y) << c.what;
      EXPECT_LE(fit.window.y + fit.window.height + c.borders.bottom, c.usable.y + c.usable.height)
          << c.what;
    }
  }
}

}  // namespace
