/*
 * Drags a tool that sits on a moved and scaled layer, and checks where it lands, when the drag
 * ends and which object then gets the presses. The pointer moves in stage coordinates, while the
 * tool's position is read in its layer's, so each expected value passes through the layer's
 * transform. The current drag is reached through free functions and not through a scene, so
 * startDrag, stopDrag and draggedObject all speak of the same one.
 */
#include "runtime/input/Drag.h"

#include <gtest/gtest.h>

#include "Scene.h"

namespace {

using input_test::Log;
using input_test::Scene;

// A tools layer at (10, 0), scale 2, holding a 20×20 tool.
struct Tools : Scene {
  // A layer point (x, y) is at stage (10 + 2x, 2y). The tool at (100, 100) therefore has its
  // origin at stage (210, 200) and covers 40x40 stage pixels.
  std::shared_ptr<rt::Container> layer = group("tools");
  std::shared_ptr<rt::Shape> tool = box("tool", -10, -10, 20, 20);
  Tools() {
    layer->setPosition(10, 0);
    layer->setScale(2);
    tool->setPosition(100, 100);
    layer->addChild(tool);
    stage->addChild(layer);
  }
};

TEST(Drag, KeepsTheStartOffsetOrPutsTheOriginUnderThePointer) {
  struct Case {
    bool lockCenter;
    rt::Point atStart, afterMove;  // tool position in the layer
  };
  // The pointer starts 5 layer units right of the tool's origin. Unlocked, that offset stays;
  // locked, the origin jumps to the pointer at once. The later move of 20 stage pixels is 10 units
  // in the layer.
  const Case cases[] = {
      {false, {100, 100}, {110, 110}},
      {true, {105, 100}, {115, 110}},
  };
  for (const auto& c : cases) {
    Tools t;
    t.pointer.move({220, 200});  // layer (105, 100)
    rt::startDrag(t.tool, c.lockCenter);
    EXPECT_EQ(rt::draggedObject(), t.tool);
    EXPECT_EQ((rt::Point{t.tool->x(), t.tool->y()}), c.atStart) << c.lockCenter;
    t.pointer.move({240, 220});
    EXPECT_EQ((rt::Point{t.tool->x(), t.tool->y()}), c.afterMove) << c.lockCenter;
  }
}

TEST(Drag, FollowsWithoutAPressAndWhateverTheInputFlags) {
  Tools t;
  t.tool->setMouseEnabled(false);
  t.layer->setMouseChildren(false);
  t.pointer.move({210, 200});
  rt::startDrag(t.tool, true);
  // Stage (30, 40) is (10, 20) in the layer. The release that follows does not end the drag: the
  // move to (70, 40) still takes the tool to (30, 20).
  t.pointer.press({30, 40});
  EXPECT_EQ((rt::Point{t.tool->x(), t.tool->y()}), (rt::Point{10, 20}));
  t.pointer.release({50, 40});
  t.pointer.move({70, 40});
  EXPECT_EQ((rt::Point{t.tool->x(), t.tool->y()}), (rt::Point{30, 20}));
}

TEST(Drag, EndsOnStopOnANewDragAndWhenTheObjectLeavesTheStage) {
  struct Case {
    const char* what;
    void (*end)(Tools&);
  };
  const Case cases[] = {
      {"stopDrag", [](Tools&) { rt::stopDrag(); }},
      {"a new drag",
       [](Tools& t) {
         auto other = Scene::box("other", 0, 0, 5, 5);
         // Has to be on the stage before the drag starts, as an object off the stage is not taken
         // up.
         t.stage->addChild(other);
         rt::startDrag(other);
       }},
      {"removed from its layer", [](Tools& t) { t.layer->removeChild(t.tool); }},
      {"its layer removed", [](Tools& t) { t.stage->removeChild(t.layer); }},
  };
  for (const auto& c : cases) {
    Tools t;
    rt::startDrag(t.tool, true);
    c.end(t);
    // Not compared with null, because after "a new drag" the other box is the dragged object.
    EXPECT_NE(rt::draggedObject(), t.tool) << c.what;
    const rt::Point before{t.tool->x(), t.tool->y()};
    t.pointer.move({400, 400});
    EXPECT_EQ((rt::Point{t.tool->x(), t.tool->y()}), before) << c.what;
  }
}

TEST(Drag, AnObjectOffTheStageIsNotDragged) {
  Tools t;
  auto loose = Scene::group("loose");
  auto inLoose = Scene::box("in", 0, 0, 5, 5);
  loose->addChild(inLoose);
  // Having a parent is not enough: the parent is not on the stage either.
  rt::startDrag(inLoose);
  EXPECT_EQ(rt::draggedObject(), nullptr);
  rt::startDrag(t.tool);
  t.layer->removeChild(t.tool);
  t.stage->addChild(t.tool);
  EXPECT_EQ(rt::draggedObject(), nullptr) << "a drag that ended does not come back";
}

TEST(Drag, TheDraggedObjectMovesBeforeTheReleaseTargetIsFound) {
  Tools t;
  t.listen(t.tool);
  auto shelf = Scene::box("shelf", 0, 0, 800, 600);
  // Index 0 puts the shelf beneath the tools layer; on top, it would take the presses meant for
  // the tool.
  t.stage->addChildAt(shelf, 0);
  t.listen(shelf);
  t.pointer.move({210, 200});
  rt::startDrag(t.tool, true);
  // No move comes first: the press itself brings the tool to (600, 500), and only then is the
  // target looked up.
  t.pointer.press({600, 500});
  EXPECT_EQ(t.take(), (Log{"down tool tool"})) << "the press lands on the tool that jumped there";
  t.pointer.release({700, 300});
  EXPECT_EQ(t.take(), (Log{"up tool tool", "click tool tool"}));
  rt::stopDrag();
  // The tool stayed at (700, 300) when the drag stopped, so this point has only the shelf.
  t.pointer.press({300, 300});
  EXPECT_EQ(t.take(), (Log{"down shelf shelf"}));
}

TEST(Drag, AToolGoneWhileDraggedIsForgotten) {
  Tools t;
  {
    // The block drops the test's own pointer to the box after the stage has let go of it, so the
    // later move must manage without the object.
    auto temporary = Scene::box("temp", 0, 0, 5, 5);
    t.stage->addChild(temporary);
    rt::startDrag(temporary);
    t.stage->removeChildren();
  }
  EXPECT_EQ(rt::draggedObject(), nullptr);
  t.pointer.move({5, 5});
}

}  // namespace
