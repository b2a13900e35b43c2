/*
 * Tests a visit, a span of time to which listeners and delayed calls are tied so that ending it
 * drops them together. The screen itself lives on: owner() gives a pointer with the screen's
 * address that lasts only as long as the visit, and signals and delayed calls take it as their
 * owner. The fixture resets the runtime around each test and steps the clock by hand.
 */
#include "runtime/lifetime/Visit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/Clock.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/device/Resets.h"
#include "runtime/signal/Signal.h"

namespace {

// A screen that lives for the whole run and is visited again and again.
struct Screen {
  std::vector<std::string> log;
  rt::Visit<Screen> visit;
  void onPressed() { log.push_back("pressed"); }
  void showHint() { log.push_back("hint"); }
};

class VisitTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }
  // Steps whole frames, 120 for 2 seconds; the added 0.5 rounds, so a product just under a whole
  // number loses no frame.
  static void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
      rt::anim::advance(1.0 / 60);
  }

  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  rt::Signal<> pressed;
};

TEST_F(VisitTest, EndingTheVisitDropsItsListenersAndWaitingCallsAndNothingElse) {
  int others = 0;
  // This listener's owner is outside the visit, so it hears both dispatches and others ends at 2.
  const auto keeper = std::make_shared<int>(0);
  pressed.add(keeper, [&] { ++others; });
  screen->visit.begin(*screen);
  pressed.add(screen->visit.owner(), &Screen::onPressed);
  rt::anim::delayedCall(1, {screen->visit.owner(), &Screen::showHint});
  pressed.dispatch();
  EXPECT_EQ(screen->log, (std::vector<std::string>{"pressed"}));

  screen->visit.end();
  pressed.dispatch();
  // The hint was due after 1 second, so it would show up here if the visit had left it waiting.
  seconds(2);
  EXPECT_EQ(screen->log, (std::vector<std::string>{"pressed"}));
  EXPECT_EQ(pressed.numListeners(), 1u);
  EXPECT_EQ(others, 2);
  EXPECT_FALSE(rt::anim::hasDelayedCallsTo(screen.get()));
}

TEST_F(VisitTest, ATieKeepsTheObjectsIdentitySoItCanStillBeRemovedOrCancelled) {
  screen->visit.begin(*screen);
  const auto owner = screen->visit.owner();
  EXPECT_EQ(owner.get(), screen.get());
  pressed.add(owner, &Screen::onPressed);
  pressed.add(owner, &Screen::onPressed);
  EXPECT_EQ(pressed.numListeners(), 1u) << "the same listener again is no second one";
  pressed.remove(screen.get(), &Screen::onPressed);
  EXPECT_EQ(pressed.numListeners(), 0u);
  rt::anim::delayedCall(0.5, {owner, &Screen::showHint});
  rt::anim::killDelayedCallsTo(screen.get(), &Screen::showHint);
  seconds(1);
  EXPECT_TRUE(screen->log.empty());
}

TEST_F(VisitTest, ANewVisitEndsTheOneBeforeAndWithNoVisitNothingIsTied) {
  EXPECT_EQ(screen->visit.owner(), nullptr);
  pressed.add(screen->visit.owner(), &Screen::onPressed);
  EXPECT_EQ(pressed.numListeners(), 0u);

  screen->visit.begin(*screen);
  // A weak reference watches the first visit without keeping it alive.
  const std::weak_ptr<const void> first = screen->visit.weak();
  pressed.add(screen->visit.owner(), &Screen::onPressed);
  screen->visit.begin(*screen);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(pressed.numListeners(), 0u);
  EXPECT_TRUE(screen->visit.open());
  screen->visit.end();
  screen->visit.end();
  EXPECT_FALSE(screen->visit.open());
}

// A listener that ends the visit it belongs to still runs to its end.
TEST_F(VisitTest, AListenerMayEndItsOwnVisit) {
  screen->visit.begin(*screen);
  pressed.addOnce(screen->visit.owner(), [this] {
    screen->visit.end();
    screen->log.push_back("after the end");
  });
  pressed.dispatch();
  EXPECT_EQ(screen->log, (std::vector<std::string>{"after the end"}));
}

// A replay: the press that ends a visit begins the next one, which listens with the same member
// while the first is still being called; the new visit keeps its listener.
TEST_F(VisitTest, AVisitBegunInsideACallOfTheOneBeforeKeepsItsOwnListeners) {
  rt::Signal<> replay;
  screen->visit.begin(*screen);
  pressed.add(screen->visit.owner(), &Screen::onPressed);
  // This listener belongs to the first visit, so begin() ends its own owner in the middle of the
  // call. The old and new onPressed entries have the same object and method; if the old one still
  // counted, the new one would be dropped as a duplicate.
  replay.addOnce(screen->visit.owner(), [this] {
    screen->visit.begin(*screen);
    pressed.add(screen->visit.owner(), &Screen::onPressed);
  });
  replay.dispatch();
  pressed.dispatch();
  EXPECT_EQ(screen->log, (std::vector<std::string>{"pressed"}));
  EXPECT_EQ(pressed.numListeners(), 1u);
}

}  // namespace
