/*
 * Drives the lamp's switch and the colour console through presses on a stage. The lamp's state,
 * the visibility of its pictures and the sound count are followed over two clicks. For the
 * console, listeners write what the panel signals into the fixture's fields, so the assertions
 * compare what reached a listener and how often, not the panel's own state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CareStageTest.h"
#include "components/ColorConsole.h"
#include "components/ColorConsoleItem.h"
#include "components/Lamp.h"

namespace {

class LampAndConsoleTest : public CareStageTest {
 protected:
  // The optional keeps a choice that came without an id apart from one that has an id. The
  // defaulted comparison lets whole vectors of choices be matched in order.
  struct Choice {
    std::uint32_t tint;
    std::optional<std::string> id;
    friend bool operator==(const Choice&, const Choice&) = default;
  };

  // The listeners capture the fixture by pointer, so choices and closed have to be alive whenever
  // this panel dispatches.
  std::shared_ptr<ColorConsole> console() {
    auto made = rt::create<ColorConsole>();
    layer(Displayer::CONSOLE_LAYER)->addChild(made);
    made->itemClicked.add(made, [this](std::uint32_t tint, std::optional<std::string> id) {
      choices.push_back({tint, std::move(id)});
    });
    made->consoleClosed.add(made, [this] { ++closed; });
    return made;
  }

  std::vector<Choice> choices;
  int closed = 0;
};

TEST_F(LampAndConsoleTest, TheLampSwitchesOffAndOnWithAClickEach) {
  const auto lamp = rt::create<Lamp>();
  layer(Displayer::CHARACTER_LAYER)->addChild(lamp);
  EXPECT_TRUE(lamp->isTurnedOn());
  // Centring 448 units in a stage 1024 wide leaves (1024 - 448) / 2 = 288 on the left.
  EXPECT_DOUBLE_EQ(lamp->x(), (1024 - 448) / 2.0);
  EXPECT_DOUBLE_EQ(lamp->y(), -7);
  std::vector<bool> states;
  for (int click = 0; click < 2; ++click) {
    const auto picture = std::static_pointer_cast<rt::Container>(lamp->getChildAt(0));
    // The name is picked from the state before the press, since just one of the two buttons shows:
    // onButton on the first pass, offButton on the second.
    const auto shownSwitch = picture->getChildByName(lamp->isTurnedOn() ? "onButton" : "offButton");
    pressOn(*shownSwitch);
    states.push_back(lamp->isTurnedOn());
    EXPECT_EQ(picture->getChildByName("lights")->visible(), lamp->isTurnedOn());
    EXPECT_NE(picture->getChildByName("onButton")->visible(),
              picture->getChildByName("offButton")->visible());
  }
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_ON_OFF), 2);
}

TEST_F(LampAndConsoleTest, TheLampHangsCentredOnAWideScreen) {
  // The lamp is not put on a layer here, so its x must already be right for the new stage width
  // when create returns.
  restart();
  startStage(1920, 1080);
  EXPECT_NEAR(rt::create<Lamp>()->x(), 458.7, 0.1);
}

TEST_F(LampAndConsoleTest, EachChoiceIsRelayedOnceWithItsTintAndId) {
  const auto panel = console();
  const auto red =
      rt::create<ColorConsoleItem>(AssetFactory::getAsset("tools.dog_bandage_icon"), 0xFF0000);
  const auto blue =
      rt::create<ColorConsoleItem>(AssetFactory::getAsset("tools.dog_bandage_icon"), 0x0000FF);
  const auto design = rt::create<ColorConsoleItem>(AssetFactory::getAsset("plaster_view_3"), 0,
                                                   false, "plaster_view_3");
  red->setPosition(72, 64);
  blue->setPosition(342, 64);
  design->setPosition(212, 184);
  panel->populateConsole({red, blue, design});
  EXPECT_EQ(red->picture()->tint(), (rt::Tint{0xFF0000, 0.5}));
  EXPECT_EQ(design->picture()->tint(), rt::Tint{}) << "a design keeps its own colours";
  // Four presses give three choices: the second press on blue is not relayed, while moving on to
  // red and then to the design is.
  pressOn(*blue);
  pressOn(*blue);
  pressOn(*red);
  pressOn(*design);
  EXPECT_EQ(choices,
            (std::vector<Choice>{
                {0x0000FF, std::nullopt}, {0xFF0000, std::nullopt}, {0, "plaster_view_3"}}));
}

TEST_F(LampAndConsoleTest, TheCloseButtonClosesOnce) {
  const auto panel = console();
  // The second press comes half a second after the first and must not raise closed to 2.
  for (int press = 0; press < 2; ++press) {
    pressOn(*panel->closeButton());
    wait(0.5);
  }
  EXPECT_EQ(closed, 1);
  EXPECT_DOUBLE_EQ(panel->closeButton()->x(), ColorConsole::CLOSE_X);
}

}  // namespace
