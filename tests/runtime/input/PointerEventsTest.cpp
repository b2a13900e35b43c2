/*
 * Sends presses, moves and releases into small scenes and checks which listeners hear them, in
 * what order and with which target. In the logs taken from the scene, the first word is the event,
 * the second the object whose listener ran and the third the target. Events climb from the target
 * through its parents to the stage, while the stage-wide signals are heard separately from that
 * climb. Taking the log also empties it, so some tests call take only to discard the entries of a
 * preparing step.
 */
#include <gtest/gtest.h>

#include "Scene.h"

namespace {

using input_test::Log;
using input_test::Scene;

// stage > map > (left, right): two 100×100 buttons side by side; empty stage beyond x = 200.
struct Map : Scene {
  std::shared_ptr<rt::Container> map = group("map");
  std::shared_ptr<rt::Shape> left = box("left", 0, 0, 100, 100);
  std::shared_ptr<rt::Shape> right = box("right", 100, 0, 100, 100);
  Map() {
    map->addChild(left);
    map->addChild(right);
    stage->addChild(map);
    for (const auto& o : std::vector<std::shared_ptr<rt::DisplayObject>>{left, right, map})
      listen(o);
    // The name is what the logs show for the stage, both as listener and as target.
    stage->setName("stage");
    listen(stage);
  }
};

TEST(PointerEvents, PressReleaseAndClickBubbleToTheStage) {
  Map m;
  m.pointer.press({50, 50});
  EXPECT_EQ(m.take(), (Log{"down left left", "down map left", "down stage left"}));
  // The release is at another point but on the same object, so a click follows, and only after the
  // release has climbed all the way.
  m.pointer.release({60, 50});
  EXPECT_EQ(m.take(), (Log{"up left left", "up map left", "up stage left", "click left left",
                           "click map left", "click stage left"}));
}

TEST(PointerEvents, AReleaseOverAnotherObjectGoesThereWithoutAClick) {
  Map m;
  m.pointer.press({50, 50});
  m.take();
  m.pointer.release({150, 50});
  EXPECT_EQ(m.take(), (Log{"up right right", "up map right", "up stage right"}));
  // The first release used up the press, so this one has nothing to pair with.
  m.pointer.release({150, 50});
  EXPECT_EQ(m.take(), (Log{"up right right", "up map right", "up stage right"}))
      << "a release without a press is no click";
}

TEST(PointerEvents, StoppingPropagationSparesTheAncestorsAndMaybeTheLaterListeners) {
  struct Case {
    const char* what;
    void (*stop)(rt::PointerEvent&);
    Log heard;
  };
  // Stopping propagation still lets the second listener on the same object run; the immediate form
  // cuts that one off too. The stage-wide listener hears the press in all three cases.
  const Case cases[] = {
      {"no stop", [](rt::PointerEvent&) {}, {"first", "second", "map", "stage-wide"}},
      {"stopPropagation",
       [](rt::PointerEvent& e) { e.stopPropagation(); },
       {"first", "second", "stage-wide"}},
      {"stopImmediatePropagation",
       [](rt::PointerEvent& e) { e.stopImmediatePropagation(); },
       {"first", "stage-wide"}},
  };
  for (const auto& c : cases) {
    Scene s;
    auto map = Scene::group("map");
    auto button = Scene::box("button", 0, 0, 100, 100);
    map->addChild(button);
    s.stage->addChild(map);
    Log heard;
    button->pointer().mouseDown.add(button, [&](rt::PointerEvent& e) {
      heard.push_back("first");
      c.stop(e);
    });
    button->pointer().mouseDown.add(button, [&](rt::PointerEvent&) { heard.push_back("second"); });
    map->pointer().mouseDown.add(map, [&](rt::PointerEvent& e) {
      EXPECT_EQ(e.target, button.get());
      EXPECT_EQ(e.currentTarget, map.get());
      heard.push_back("map");
    });
    s.stage->stageMouseDown().add(s.stage, [&](rt::PointerEvent& e) {
      EXPECT_EQ(e.target, button.get());
      heard.push_back("stage-wide");
    });
    s.pointer.press({10, 10});
    EXPECT_EQ(heard, c.heard) << c.what;
  }
}

TEST(PointerEvents, RollOutOnlyWhileDownAndOnlyForWhatThePointerLeft) {
  Map m;
  m.pointer.move({50, 50});
  m.pointer.move({500, 50});
  EXPECT_TRUE(m.take().empty()) << "no hover without a press";

  m.pointer.press({50, 50});
  m.take();
  m.pointer.move({60, 60});
  EXPECT_TRUE(m.take().empty());
  // Moves from left to right, both inside the map, so only the left button has been left.
  m.pointer.move({150, 50});
  EXPECT_EQ(m.take(), (Log{"out left left"})) << "the map still holds the pointer";
  m.pointer.move({500, 50});
  // The inner object comes first, and each is its own target: leaving does not climb, or the log
  // would also hold "out map right".
  EXPECT_EQ(m.take(), (Log{"out right right", "out map map"}));
  m.pointer.release({500, 50});
  m.take();
  m.pointer.move({50, 50});
  m.pointer.move({500, 50});
  EXPECT_TRUE(m.take().empty());
}

TEST(PointerEvents, ThePointerPositionStaysWhereTheFingerLeft) {
  Map m;
  m.pointer.press({10, 20});
  EXPECT_TRUE(m.stage->pointerDown());
  m.pointer.move({30, 40});
  m.pointer.release({70, 80});
  EXPECT_FALSE(m.stage->pointerDown());
  EXPECT_EQ(m.stage->pointer(), (rt::Point{70, 80}));
  // The right button is drawn from x = 100, but its own origin is at 0, so the stage's 70 is 70
  // here as well.
  EXPECT_DOUBLE_EQ(m.right->mouseX(), 70);
}

TEST(PointerEvents, StageWideSignalsHearEveryPressMoveAndRelease) {
  Map m;
  Log heard;
  const auto note = [&](const char* what) {
    // The text is captured by value because it is a parameter of the outer lambda and is gone once
    // that returns; the log lives on in the test and is taken by reference.
    return [&heard, what](rt::PointerEvent& e) {
      heard.push_back(std::string(what) + " " + e.target->name());
    };
  };
  m.stage->stageMouseDown().add(m.stage, note("down"));
  m.stage->stageMouseMove().add(m.stage, note("move"));
  m.stage->stageMouseUp().add(m.stage, note("up"));
  // Stops the climb at the left button, yet the stage-wide "down" is still expected.
  m.left->pointer().mouseDown.add(m.left, [](rt::PointerEvent& e) { e.stopPropagation(); });
  m.pointer.press({50, 50});
  m.pointer.move({150, 50});
  m.pointer.release({500, 50});
  // The release at x = 500 meets no button, so its target is the stage itself.
  EXPECT_EQ(heard, (Log{"down left", "move right", "up stage"}));
}

TEST(PointerEvents, AListenerThatRemovesTheTargetDoesNotBreakTheBubbling) {
  Map m;
  // Empties the map in the middle of the climb. The map and the stage still hear the press, so the
  // route does not depend on the parents as they are after a listener has run.
  m.left->pointer().mouseDown.add(m.left, [&](rt::PointerEvent&) { m.map->removeChildren(); });
  m.pointer.press({50, 50});
  EXPECT_EQ(m.take(), (Log{"down left left", "down map left", "down stage left"}));
  m.pointer.release({50, 50});
  // The button is no longer there, so the release falls to the stage, and no click follows.
  EXPECT_EQ(m.take(), (Log{"up stage stage"}));
}

TEST(PointerEvents, AListenerWhoseOwnerIsGoneIsNotCalled) {
  Map m;
  int heard = 0;
  auto owner = std::make_shared<int>();
  // The owner can be any shared object. The signal does not keep it alive: once the test resets
  // its pointer, the listener is dead.
  m.left->pointer().mouseDown.add(owner, [&](rt::PointerEvent&) { ++heard; });
  owner.reset();
  m.pointer.press({50, 50});
  EXPECT_EQ(heard, 0);
}

}  // namespace
