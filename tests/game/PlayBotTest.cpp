#include <gtest/gtest.h>

#include <random>
#include <set>

#include "GameTest.h"
#include "harness/GameHarness.h"
#include "runtime/display/Container.h"
#include "runtime/input/PointerTarget.h"

namespace {

// A child at play: taps whatever can be pressed on the screen (buttons, window controls, switches,
// level buttons), drags anywhere, waits, and puts the device away now and then, for a long while.
// The game must neither crash nor get stuck; the sanitizer build turns any memory fault on the way
// into a failure.
class PlayBot : public GameTest {
 protected:
  // The centres of shown objects that listen to the pointer and would get a press there.
  static std::vector<rt::Point> pressable(GameHarness& h) {
    std::vector<rt::Point> points;
    for (const auto& o : h.findAll([](const rt::DisplayObject& d) {
           return d.hasPointerSignals() && GameHarness::shown(d);
         })) {
      const auto b = o->getBounds(nullptr);
      const rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
      const auto target = rt::findPointerTarget(h.stage(), centre);
      const auto* asContainer = dynamic_cast<const rt::Container*>(o.get());
      if (target == o || (asContainer != nullptr && asContainer->contains(target.get())))
        points.push_back(centre);
    }
    return points;
  }
};

TEST_F(PlayBot, TapsDragsAndPausesInAnyOrderNeverBreakTheGame) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    GameHarness h;
    h.startToCover();
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 300; ++step) {
      const int what = pick(10);
      if (what < 6) {
        const auto points = pressable(h);
        if (points.empty()) continue;
        const auto p = points[static_cast<std::size_t>(pick(static_cast<int>(points.size())))];
        h.tap(p.x, p.y);
      } else if (what < 7) {
        h.drag(pick(1024), pick(768), pick(1024), pick(768), 0.1 * (1 + pick(8)));
      } else if (what < 9) {
        h.wait(0.1 * (1 + pick(30)));
      } else {
        h.deactivate();
        h.activate();
      }
    }
    h.wait(5);
    const auto events = h.analyticsEvents();
    const std::set<std::string> seen(events.begin(), events.end());
    EXPECT_TRUE(seen.count("User entered map screen")) << "seed " << seed << " never got far";
    EXPECT_FALSE(pressable(h).empty()) << "seed " << seed << ": nothing can be pressed any more";
  }
}

}  // namespace
