#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "GameTest.h"
#include "harness/GameHarness.h"
#include "runtime/display/Container.h"
#include "runtime/input/PointerTarget.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/StageShot.h"

namespace {

// The bot completes no level, so the first level button stays the one to play next.
constexpr const char* kCurrentLevelKey = "ui.puppy_care_button_view";
// Of play on the game's own clock, for each seed.
constexpr double kPlaySeconds = 3 * 60;

// A child at play: taps whatever can be pressed on the screen (buttons, window controls, switches,
// level buttons), now and then the level to play next, drags anywhere, waits, and puts the device
// away now and then, for minutes of play on each seed, while the screen is drawn as the window
// draws it and now and then as a shot. The game must neither crash nor get stuck; the sanitizer
// build turns any memory fault on the way into a failure.
class PlayBot : public GameTest {
 protected:
  // The centre of a shown object that listens to the pointer, when a press there would reach it.
  static std::optional<rt::Point> pressPoint(GameHarness& h, const rt::DisplayObject& o) {
    if (!o.hasPointerSignals() || !GameHarness::shown(o)) return std::nullopt;
    const auto b = o.getBounds(nullptr);
    const rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
    const auto target = rt::findPointerTarget(h.stage(), centre);
    const auto* asContainer = dynamic_cast<const rt::Container*>(&o);
    if (target.get() == &o || (asContainer != nullptr && asContainer->contains(target.get())))
      return centre;
    return std::nullopt;
  }
  static std::vector<rt::Point> pressable(GameHarness& h) {
    std::vector<rt::Point> points;
    for (const auto& o :
         h.findAll([](const rt::DisplayObject& d) { return d.hasPointerSignals(); }))
      if (const auto p = pressPoint(h, *o)) points.push_back(*p);
    return points;
  }
  // The level button to play next, found by its picture; none off the map.
  static std::optional<rt::Point> currentLevel(GameHarness& h) {
    const auto picture = h.findByArtKey(kCurrentLevelKey);
    if (!picture || !picture->parent()) return std::nullopt;
    return pressPoint(h, *picture->parent());
  }
};

TEST_F(PlayBot, TapsDragsPausesAndPicturesInAnyOrderNeverBreakTheGame) {
  bool played = false;
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    GameHarness h;
    h.startToCover();
    // Kept from frame to frame with its shape pictures and threads, as the window keeps it.
    rt::Renderer screen(rt::Renderer::Cache::Shapes, rt::Renderer::defaultThreads());
    rt::Image frame(h.stage().stageWidth(), h.stage().stageHeight());
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const double end = h.host().time() + kPlaySeconds;
    while (h.host().time() < end) {
      const int what = pick(100);
      if (what < 45) {
        const auto points = pressable(h);
        if (points.empty()) {
          h.frames(1);
          continue;
        }
        const auto p = points[static_cast<std::size_t>(pick(static_cast<int>(points.size())))];
        h.tap(p.x, p.y);
      } else if (what < 54) {
        if (const auto p = currentLevel(h)) h.tap(p->x, p->y);
      } else if (what < 63) {
        h.drag(pick(1024), pick(768), pick(1024), pick(768), 0.1 * (1 + pick(8)));
      } else if (what < 81) {
        h.wait(0.1 * (1 + pick(30)));
      } else if (what < 90) {
        h.deactivate();
        h.activate();
      } else if (what < 98) {
        screen.draw(frame, h.stage(), {});
      } else {
        std::string error;
        ASSERT_TRUE(rt::writeStageShot(h.stage(), (h.dataFolder() / "shot.png").string(), &error))
            << "seed " << seed << ": " << error;
      }
      played = played || h.onScreen(MossmendGame::PLAY_STATE);
    }
    h.wait(5);
    const auto events = h.analyticsEvents();
    const std::set<std::string> seen(events.begin(), events.end());
    EXPECT_TRUE(seen.count("User entered map screen")) << "seed " << seed << " never got far";
    EXPECT_FALSE(pressable(h).empty()) << "seed " << seed << ": nothing can be pressed any more";
  }
  EXPECT_TRUE(played) << "no seed ever started a level";
}

}  // namespace
