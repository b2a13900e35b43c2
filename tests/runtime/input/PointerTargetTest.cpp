/*
 * Asks rt::findPointerTarget which object takes a press at a stage point, and checks the answer by
 * name. Most scenes put a box called "below" or a second layer beneath the object under test, so a
 * refused press shows up as another name. The tests cover the input flags, visibility, masks and
 * transforms first, then the areas that reach beyond the drawing: fingertips, measured in real
 * millimetres through the stage's dpi, and press boxes.
 */
#include "runtime/input/PointerTarget.h"

#include <gtest/gtest.h>

#include "Scene.h"

namespace {

using input_test::Scene;

// A point that hits nothing yields the stage, which is recognised by its address and not by its
// name.
std::string targetName(Scene& s, double x, double y) {
  const auto t = rt::findPointerTarget(*s.stage, {x, y});
  return t.get() == s.stage.get() ? "stage" : t->name();
}

TEST(PointerTarget, TheFlagsDecideWhoTakesThePress) {
  struct Case {
    bool parentEnabled, parentChildren, childEnabled;
    const char* target;
  };
  // A child that may not take the press passes it to its parent, whether its own flag or the
  // parent's children flag forbids it. If the parent is off too, the press goes on to what lies
  // beneath, as in {false, true, false}.
  const Case cases[] = {
      {true, true, true, "child"},    {true, true, false, "parent"},  {true, false, true, "parent"},
      {true, false, false, "parent"}, {false, true, true, "child"},   {false, true, false, "below"},
      {false, false, true, "below"},  {false, false, false, "below"},
  };
  for (const auto& c : cases) {
    Scene s;
    s.stage->addChild(Scene::box("below", 0, 0, 200, 200));
    auto parent = Scene::group("parent");
    parent->setMouseEnabled(c.parentEnabled);
    parent->setMouseChildren(c.parentChildren);
    auto child = Scene::box("child", 0, 0, 100, 100);
    child->setMouseEnabled(c.childEnabled);
    parent->addChild(child);
    s.stage->addChild(parent);
    EXPECT_EQ(targetName(s, 50, 50), c.target)
        << c.parentEnabled << c.parentChildren << c.childEnabled;
  }
}

TEST(PointerTarget, WhatIsDrawnAndWhereDecidesWhatIsHit) {
  struct Case {
    const char* what;
    void (*change)(rt::Container& holder, rt::Shape& child);
    const char* target;
  };
  // The press is at (50, 50). The 40x40 scroll rectangle and the mask over 70 to 80 leave that
  // point out, while the mask over 40 to 60 contains it. Alpha 0 hides nothing from the pointer,
  // but setVisible(false) does.
  const Case cases[] = {
      {"untouched", [](rt::Container&, rt::Shape&) {}, "child"},
      {"alpha 0 is still hit", [](rt::Container&, rt::Shape& c) { c.setAlpha(0); }, "child"},
      {"hidden child", [](rt::Container&, rt::Shape& c) { c.setVisible(false); }, "below"},
      {"hidden ancestor", [](rt::Container& h, rt::Shape&) { h.setVisible(false); }, "below"},
      {"transparent ancestor", [](rt::Container& h, rt::Shape&) { h.setAlpha(0); }, "child"},
      {"scaled to nothing", [](rt::Container& h, rt::Shape&) { h.setScale(0); }, "below"},
      {"scroll rectangle elsewhere",
       [](rt::Container& h, rt::Shape&) { h.setScrollRect(rt::Rect::of(0, 0, 40, 40)); }, "below"},
      {"masked elsewhere",
       [](rt::Container& h, rt::Shape&) { h.setMask(Scene::box("m", 70, 70, 10, 10)); }, "below"},
      {"masked here",
       [](rt::Container& h, rt::Shape&) { h.setMask(Scene::box("m", 40, 40, 20, 20)); }, "child"},
      {"ancestor lets the pointer through",
       [](rt::Container& h, rt::Shape&) { h.setPointerThrough(true); }, "below"},
  };
  for (const auto& c : cases) {
    Scene s;
    s.stage->addChild(Scene::box("below", 0, 0, 200, 200));
    auto holder = Scene::group("holder");
    auto child = Scene::box("child", 0, 0, 100, 100);
    holder->addChild(child);
    s.stage->addChild(holder);
    // Applied once the scene is complete, so each row changes one thing in an otherwise equal
    // scene.
    c.change(*holder, *child);
    EXPECT_EQ(targetName(s, 50, 50), c.target) << c.what;
  }
}

// A picture over the screen on a layer that takes presses: with its input off, its layer takes
// the press; letting the pointer through, the layer beneath gets it.
TEST(PointerTarget, APictureThatLetsThePointerThroughHidesNothingOnTheLayersBeneath) {
  for (const bool through : {false, true}) {
    Scene s;
    auto lower = Scene::group("lower");
    lower->addChild(Scene::box("beneath", 0, 0, 100, 100));
    auto upper = Scene::group("upper");
    auto cover = Scene::box("cover", 0, 0, 200, 200);
    cover->setMouseEnabled(false);
    cover->setPointerThrough(through);
    upper->addChild(cover);
    s.stage->addChild(lower);
    s.stage->addChild(upper);
    EXPECT_EQ(targetName(s, 50, 50), through ? "beneath" : "upper");
    // The box beneath ends at 100, so here the press passes through the cover and finds only the
    // stage.
    EXPECT_EQ(targetName(s, 150, 150), through ? "stage" : "upper");
  }
}

TEST(PointerTarget, APictureWithoutInputLetsThePressReachTheHotspotBeneath) {
  Scene s;
  auto button = Scene::group("button");
  auto hotspot = Scene::box("hotspot", 0, 0, 100, 100);
  // Invisible to the eye but still hit, which is what makes it usable as a hotspot.
  hotspot->setAlpha(0);
  auto picture = Scene::group("picture");
  // The picture lies over the hotspot but takes nothing for itself or its art. Where the hotspot
  // is, it gets the press; at (120, 120) there is only the art, and the press goes to the nearest
  // parent with input on, the button.
  picture->setMouseEnabled(false);
  picture->setMouseChildren(false);
  picture->addChild(Scene::box("art", 0, 0, 150, 150));
  button->addChild(hotspot);
  button->addChild(picture);
  s.stage->addChild(button);
  EXPECT_EQ(targetName(s, 50, 50), "hotspot");
  EXPECT_EQ(targetName(s, 120, 120), "button") << "its own art still belongs to the button";
  EXPECT_EQ(targetName(s, 300, 300), "stage");
}

TEST(PointerTarget, AMaskOnTheListIsNeitherDrawnNorHit) {
  Scene s;
  s.stage->addChild(Scene::box("below", 0, 0, 200, 200));
  auto content = Scene::box("content", 0, 0, 100, 100);
  auto mask = Scene::box("mask", 0, 0, 100, 100);
  s.stage->addChild(content);
  // Added last, the mask is on top of the content it covers exactly, so it would win if masks
  // could be hit.
  s.stage->addChild(mask);
  content->setMask(mask);
  EXPECT_EQ(targetName(s, 50, 50), "content");
}

TEST(PointerTarget, TransformedContentIsHitWhereItIsDrawn) {
  Scene s;
  auto layer = Scene::group("layer");
  layer->setPosition(400, 0);
  layer->setScale(2);
  auto arrow = Scene::box("arrow", 0, 0, 50, 20);
  // The mirroring applies before the turn: x becomes -50 to 0, and turning by 90 degrees sends (x,
  // y) to (-y, x). Without the mirroring the arrow would reach down to y = 50 instead of up to
  // -50.
  arrow->setRotation(90);
  arrow->setScaleX(-1);
  layer->addChild(arrow);
  s.stage->addChild(layer);
  // The arrow covers layer x in [-20, 0] and y in [-50, 0]: off the top of the stage but for
  // a strip just left of x = 400.
  EXPECT_EQ(targetName(s, 390, -10), "arrow");
  EXPECT_EQ(targetName(s, 410, 10), "stage");
}

}  // namespace

// At 132 dpi a fingertip (7 mm) is 36.4 stage pixels: a 10-pixel button centred on (105, 105)
// takes presses out to 18.2 pixels from its centre on each side, whatever its parent's scale.
TEST(PointerTarget, AFingertipButtonTakesPressesOverAFingertipOfTheScreen) {
  struct Case {
    const char* what;
    double parentScale;
    bool inputOn, visible;
    double x, y;
    const char* target;
  };
  // The area is a square: 17 across is within 18.2, but 19 down is not, so the diagonal row
  // misses. At parent scale 0.5 the centre moves to 52.5 while the reach stays the same. The last
  // two rows press 10 from the centre, outside the drawing but within the fingertip, to show that
  // the extra area goes away with the button.
  const Case cases[] = {
      {"its drawing", 1, true, true, 105, 105, "button"},
      {"beside it, within the fingertip", 1, true, true, 105 + 17.5, 105, "button"},
      {"below it, within the fingertip", 1, true, true, 105, 105 - 17.5, "button"},
      {"past the fingertip", 1, true, true, 105 + 19, 105, "below"},
      {"diagonally past the fingertip", 1, true, true, 105 + 17, 105 + 19, "below"},
      {"scaled down parent: the same stage pixels", 0.5, true, true, 52.5 + 17.5, 52.5, "button"},
      {"scaled down parent, past the fingertip", 0.5, true, true, 52.5 + 19, 52.5, "below"},
      {"input off", 1, false, true, 105 + 10, 105, "below"},
      {"hidden", 1, true, false, 105 + 10, 105, "below"},
  };
  for (const auto& c : cases) {
    Scene s;
    s.stage->addChild(Scene::box("below", 0, 0, 400, 400));
    auto parent = Scene::group("parent");
    parent->setScale(c.parentScale);
    // Keeps the parent from taking a press that the button refuses, so such a press reaches
    // "below".
    parent->setMouseEnabled(false);
    auto button = Scene::group("button");
    button->addChild(Scene::box("drawing", 100, 100, 10, 10));
    // Makes the group the target in place of the drawing inside it.
    button->setMouseChildren(false);
    button->setFingertip(true);
    button->setMouseEnabled(c.inputOn);
    button->setVisible(c.visible);
    parent->addChild(button);
    s.stage->addChild(parent);
    EXPECT_EQ(targetName(s, c.x, c.y), c.target) << c.what;
  }
}

TEST(PointerTarget, AFingertipNeverCoversWhatIsDrawnAboveIt) {
  Scene s;
  auto button = Scene::box("button", 100, 100, 10, 10);
  button->setFingertip(true);
  s.stage->addChild(button);
  s.stage->addChild(Scene::box("above", 115, 95, 20, 20));
  // The fingertip reaches to x = 123.2 and the other box starts at 115, so both claim 118, and the
  // one on top gets it.
  EXPECT_EQ(targetName(s, 118, 105), "above");
  // 15 pixels above the centre, beyond the button's drawing and clear of the other box.
  EXPECT_EQ(targetName(s, 105, 90), "button");
}

TEST(PointerTarget, AScreenThatDoesNotSayItsDpiCountsAsADesktopMonitor) {
  Scene s;
  s.stage->setDpi(0);
  auto button = Scene::box("button", 100, 100, 10, 10);
  button->setFingertip(true);
  s.stage->addChild(button);
  // 7 mm at 96 dpi: 26.5 pixels.
  EXPECT_EQ(targetName(s, 105 + 13, 105), "button");
  // Half of 26.5 is about 13.2, so 14 is outside; at 132 dpi it would still be a hit.
  EXPECT_EQ(targetName(s, 105 + 14, 105), "stage");
}

TEST(PointerTarget, APressBoxTakesPressesWhileTheObjectShowsSomething) {
  Scene s;
  auto item = Scene::group("item");
  // With the item at (200, 200), the box spans 150 to 250 on the stage in both directions, so
  // (160, 240) is inside and (260, 200) is not.
  item->setPressBox(rt::Rect::of(-50, -50, 100, 100));
  item->setPosition(200, 200);
  s.stage->addChild(item);
  EXPECT_EQ(targetName(s, 160, 240), "stage") << "an empty item takes nothing";
  item->addChild(Scene::box("picture", -5, -5, 10, 10));
  EXPECT_EQ(targetName(s, 160, 240), "item");
  EXPECT_EQ(targetName(s, 260, 200), "stage");
  // The bounds still come from the 10-pixel picture alone, so anything that measures the item is
  // unaffected by its press box.
  EXPECT_EQ(item->getBounds(nullptr).width, 10) << "the box is not in the bounds";
}

// A button in a corner keeps a whole fingertip on the screen: what would grow past the edge is
// moved back onto the stage, though never so far that the button's own drawing is left out.
TEST(PointerTarget, AFingertipAtTheEdgeIsMovedOntoTheScreen) {
  Scene s;  // 800x600 at 132 dpi: 36.4 pixels
  auto corner = Scene::box("corner", 0, 0, 10, 10);
  corner->setFingertip(true);
  s.stage->addChild(corner);
  // Centred on (5, 5), the fingertip would span -13.2 to 23.2; moved onto the stage it spans 0 to
  // 36.4, so 36 hits and 38 misses.
  EXPECT_EQ(targetName(s, 36, 36), "corner");
  EXPECT_EQ(targetName(s, 38, 5), "stage");
  auto right = Scene::box("right", 790, 300, 10, 10);
  right->setFingertip(true);
  s.stage->addChild(right);
  // The same at the right edge: 776.8 to 813.2 moves left to 763.6 to 800, which holds 764 but not
  // 762.
  EXPECT_EQ(targetName(s, 800 - 36, 305), "right");
  EXPECT_EQ(targetName(s, 800 - 38, 305), "stage");
}
