/*
 * Opens the settings, credits and rate windows in turn on several screen sizes and checks that
 * each is centred and wholly inside the design area. Places are compared in units of the popup
 * layer, so the same numbers serve for every size. Each window is closed by a real tap before the
 * next one opens.
 */
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "data/AppData.h"

namespace {

constexpr double kCut = 1.01;  // places are cut to whole units

// What a player sees of a window: its drawn frame and controls centred on the visible part of the
// screen, nothing of it past an edge.
TEST(WindowPlaces, TheSettingsCreditsAndRateWindowsSitInTheMiddleOfEveryScreenShape) {
  struct Case {
    int width, height;
  };
  struct Window {
    const char* className;
    const char* opener;
    const char* closer;
  };
  const Window windows[] = {{"SettingsWindow", GenericUI::SETTINGS_BUTTON, "CloseBtn"},
                            {"CreditsWindow", GenericUI::CREDITS_BUTTON, "CloseBtn"},
                            {"RateAppInfo", GenericUI::RATE_APP_BUTTON, "InfoCloseBtn"}};
  // Two 4:3 screens of different size, a wider one and a narrower 5:4 one.
  for (const Case c : {Case{1024, 768}, Case{1366, 768}, Case{960, 768}, Case{2048, 1536}}) {
    GameHarness h({.width = c.width, .height = c.height, .dpi = 132, .dataFolder = {}});
    h.startToCover();
    const auto popups = Displayer::getInstance()->getLayer(Displayer::POPUP_LAYER);
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    for (const auto& w : windows) {
      const std::string what = std::string(w.className) + " on " + size;
      // Sends the button's signal directly instead of tapping, so the check does not depend on
      // where the opener stands or whether it is shown.
      GenericUI::getInstance()->getButton(w.opener)->pressed.dispatch();
      h.wait(1);
      const auto shown = h.findAll([&](const rt::DisplayObject& o) {
        return o.className() == std::string(w.className) && o.parent() == popups.get();
      });
      ASSERT_EQ(shown.size(), 1u) << what;
      const auto& window = shown.front();
      const auto b = placeOf(*window);
      EXPECT_NEAR(b.x + b.width / 2, AppData::NEW_WIDTH / 2, kCut) << what;
      // The middle of the 768 high design is 384, with about a unit allowed for cutting.
      EXPECT_NEAR(b.y + b.height / 2, 768 / 2, kCut) << what;
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= AppData::NEW_WIDTH &&
                  b.y + b.height <= 768)
          << what;

      // The close button sits two levels below the window, so matching the grandparent leaves out
      // a button of the same class in another window. The parent is tested first because an object
      // may have none.
      const auto close = h.findAll([&](const rt::DisplayObject& o) {
        return o.className() == std::string(w.closer) && o.parent() &&
               o.parent()->parent() == window.get();
      });
      ASSERT_EQ(close.size(), 1u) << what;
      // Taps take stage pixels, unlike the layer units used for the place above.
      const auto p = centreOf(*close.front());
      h.tap(p.x, p.y);
      h.wait(1);
    }
  }
}

}  // namespace
