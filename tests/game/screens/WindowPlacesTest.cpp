#include <gtest/gtest.h>

#include <functional>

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
    const char* name;
    const char* opener;
    const char* closer;
    std::function<std::shared_ptr<rt::DisplayObject>(GameHarness&)> get;
  };
  const auto popup = [](GameHarness& h, const char* className) {
    const auto all = h.findAll([&](const rt::DisplayObject& o) {
      return o.className() == std::string(className) &&
             o.parent() == Displayer::getInstance()->getLayer(Displayer::POPUP_LAYER).get();
    });
    return all.empty() ? nullptr : all.front();
  };
  const Window windows[] = {
      {"settings", GenericUI::SETTINGS_BUTTON, "CloseBtn",
       [&](GameHarness& h) { return popup(h, "SettingsWindow"); }},
      {"credits", GenericUI::CREDITS_BUTTON, "CloseBtn",
       [&](GameHarness& h) { return popup(h, "CreditsWindow"); }},
      {"rate", GenericUI::RATE_APP_BUTTON, "InfoCloseBtn",
       [&](GameHarness& h) { return popup(h, "RateAppInfo"); }},
  };
  for (const Case c : {Case{1024, 768}, Case{1366, 768}, Case{960, 768}, Case{2048, 1536}}) {
    GameHarness::Options screen;
    screen.width = c.width;
    screen.height = c.height;
    GameHarness h(screen);
    h.startToCover();
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    for (const auto& w : windows) {
      GenericUI::getInstance()->getButton(w.opener)->pressed.dispatch();
      h.wait(1);
      const auto window = w.get(h);
      ASSERT_NE(window, nullptr) << w.name;
      const auto b = placeOf(*window);
      EXPECT_NEAR(b.x + b.width / 2, AppData::NEW_WIDTH / 2, kCut) << w.name << " on " << size;
      EXPECT_NEAR(b.y + b.height / 2, 768 / 2, kCut) << w.name << " on " << size;
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= AppData::NEW_WIDTH &&
                  b.y + b.height <= 768)
          << w.name << " on " << size;
      const auto close = h.findAll([&](const rt::DisplayObject& o) {
        return o.className() == std::string(w.closer) && o.parent() &&
               o.parent()->parent() == window.get();
      });
      ASSERT_EQ(close.size(), 1u);
      const auto p = centreOf(*close.front());
      h.tap(p.x, p.y);
      h.wait(1);
    }
  }
}

}  // namespace
