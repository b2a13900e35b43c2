/*
 * Checks the geometry of display objects: bounds, sizes, point conversion, hit tests and masks.
 * Most tests build a small tree of containers around plain boxes, set transforms on it and compare
 * with coordinates worked out by hand. The y axis points down, so a positive rotation turns
 * clockwise. Scale applies before rotation and position last, an order that the expected numbers
 * rely on throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Shapes.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace {

using rt::Container;
using rt::Point;
using testing_shapes::box;

// Rejects an empty rectangle first, since its numbers would mean nothing. The tolerance absorbs
// the rounding that sines and cosines bring in.
void expectRect(const rt::Rect& r, double x, double y, double w, double h, const char* what) {
  EXPECT_FALSE(r.empty) << what;
  EXPECT_NEAR(r.x, x, 1e-9) << what;
  EXPECT_NEAR(r.y, y, 1e-9) << what;
  EXPECT_NEAR(r.width, w, 1e-9) << what;
  EXPECT_NEAR(r.height, h, 1e-9) << what;
}

TEST(Bounds, TransformsOfOneObjectInItsParentsSpace) {
  struct Case {
    const char* what;
    double scaleX, scaleY, rotation;
    double x, y, w, h;  // bounds of a 100×50 box at (10, 20) in the parent
  };
  // A turn of 90 takes (x, y) to (-y, x), so the box spans -50..0 by 0..100 and, moved by (10,
  // 20), starts at (-40, 20). In the last row the mirror acts first: x becomes -100..0, which the
  // turn makes the y span, so the top is 20 - 100 = -80.
  const Case cases[] = {
      {"plain", 1, 1, 0, 10, 20, 100, 50},
      {"rotation 90 turns clockwise", 1, 1, 90, -40, 20, 50, 100},
      {"rotation -90", 1, 1, -90, 10, -80, 50, 100},
      {"mirrored", -1, 1, 0, -90, 20, 100, 50},
      {"mirrored both ways and scaled", -2, -0.5, 0, -190, -5, 200, 25},
      {"rotated and mirrored", -1, 1, 90, -40, -80, 50, 100},
  };
  for (const auto& c : cases) {
    auto parent = rt::make<Container>();
    auto s = box(0, 0, 100, 50);
    s->setPosition(10, 20);
    s->setScaleX(c.scaleX);
    s->setScaleY(c.scaleY);
    s->setRotation(c.rotation);
    parent->addChild(s);
    expectRect(s->getBounds(parent.get()), c.x, c.y, c.w, c.h, c.what);
    // Width and height are measured in the parent's space, so a quarter turn swaps them and a
    // mirror leaves them positive.
    EXPECT_NEAR(s->width(), c.w, 1e-9) << c.what;
    EXPECT_NEAR(s->height(), c.h, 1e-9) << c.what;
  }
}

TEST(Bounds, NestedScaleRotationAndHiddenChildrenReachTheStage) {
  rt::Stage stage(1024, 768, 132);
  auto layer = rt::make<Container>();
  layer->setScale(2);
  layer->setPosition(100, 0);
  auto inner = rt::make<Container>();
  inner->setScaleX(0.5);
  inner->setRotation(90);
  inner->setPosition(10, 10);
  auto hidden = box(0, 0, 40, 20);
  hidden->setVisible(false);
  // Neither an invisible child nor one with alpha 0 drops out of the bounds; this box is what
  // stretches them beyond the hidden one.
  auto transparent = box(-20, 0, 10, 10);
  transparent->setAlpha(0);
  inner->addChild(hidden);
  inner->addChild(transparent);
  layer->addChild(inner);
  stage.addChild(layer);

  // inner maps (u, v) to layer (10 - v, 10 + u/2); the layer doubles and moves by 100.
  expectRect(inner->getBounds(layer.get()), -10, 0, 20, 30, "in the layer");
  expectRect(inner->getBounds(&stage), 80, 0, 40, 60, "on the stage");
  expectRect(inner->getBounds(inner.get()), -20, 0, 60, 20, "in its own space");
  // With no target space given, the result is in stage coordinates.
  expectRect(hidden->getBounds(nullptr), 80, 20, 40, 40, "hidden child on the stage");
  EXPECT_NEAR(inner->width(), 20, 1e-9);
  // The layer's width includes its own scale: 20 units of content doubled.
  EXPECT_NEAR(layer->width(), 40, 1e-9);
}

TEST(Bounds, AnEmptyContainerHasNoBoundsAndUnitesAsNothing) {
  auto c = rt::make<Container>();
  c->setPosition(50, 50);
  EXPECT_TRUE(c->getBounds(nullptr).empty);
  EXPECT_EQ(c->width(), 0);
  // A nested empty container must leave the union as it was, so the result below is exactly the
  // box moved by (50, 50).
  c->addChild(rt::make<Container>());
  auto s = box(0, 0, 10, 10);
  c->addChild(s);
  expectRect(c->getBounds(nullptr), 50, 50, 10, 10, "only the box counts");
}

TEST(Bounds, PointsRoundTripBetweenSpaces) {
  rt::Stage stage(800, 600, 96);
  auto a = rt::make<Container>();
  a->setPosition(37, -12);
  a->setRotation(33);
  // Mirror, uneven scale and skew together make the inverse a real test; a plain rotation could
  // hide a wrong order of steps.
  a->setScaleX(-1.5);
  a->setScaleY(0.75);
  a->setSkewX(12);
  auto b = rt::make<Container>();
  b->setPosition(5, 9);
  b->setRotation(-71);
  b->setScale(3);
  a->addChild(b);
  stage.addChild(a);
  auto other = rt::make<Container>();
  other->setPosition(200, 100);
  other->setRotation(180);
  stage.addChild(other);

  const Point points[] = {{0, 0}, {1, 0}, {-7.5, 20}, {1000, -333}};
  for (const auto& p : points) {
    const Point g = b->localToGlobal(p);
    const Point back = b->globalToLocal(g);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    const Point viaOther = other->localToGlobal(other->globalToLocal(g));
    EXPECT_NEAR(viaOther.x, g.x, 1e-9);
    EXPECT_NEAR(viaOther.y, g.y, 1e-9);
    // The direct transform between two branches must agree with the detour through global space.
    const Point inOther = b->transformTo(other.get()).apply(p);
    const Point expected = other->globalToLocal(g);
    EXPECT_NEAR(inOther.x, expected.x, 1e-9);
    EXPECT_NEAR(inOther.y, expected.y, 1e-9);
  }
  // A half turn negates the point, so (10, 20) becomes (200 - 10, 100 - 20).
  const Point g = other->localToGlobal({10, 20});
  EXPECT_NEAR(g.x, 190, 1e-9);
  EXPECT_NEAR(g.y, 80, 1e-9);
}

TEST(Bounds, MouseXAndYFollowTheStagePointerInAnyObjectsSpace) {
  rt::Stage stage(800, 600, 96);
  auto c = rt::make<Container>();
  c->setPosition(100, 50);
  c->setScale(2);
  stage.addChild(c);
  stage.setPointer({300, 250});
  // The pointer is brought into the object's space by undoing its position and then its scale:
  // (300 - 100) / 2 = 100. It is worked out on reading, so moving the pointer is enough to change
  // it.
  EXPECT_DOUBLE_EQ(c->mouseX(), 100);
  EXPECT_DOUBLE_EQ(c->mouseY(), 100);
  stage.setPointer({100, 50});
  EXPECT_DOUBLE_EQ(c->mouseX(), 0);
}

TEST(Bounds, SettingWidthAndHeightRescalesAndKeepsTheMirror) {
  struct Case {
    const char* what;
    double scaleX, scaleY, width, height, newScaleX, newScaleY;
  };
  // The content is 100 by 25 before scaling. A width of 300 on the mirrored row needs a factor of
  // 3, and the old sign makes it -3. On the last row the current width is 10, so asking for 100
  // brings the scale from 0.1 to 1.
  const Case cases[] = {
      {"plain", 1, 1, 50, 100, 0.5, 4},
      {"mirrored keeps its sign", -1, 1, 300, 25, -3, 1},
      {"from a squashed scale", 0.1, -2, 100, 50, 1, -2},
  };
  for (const auto& c : cases) {
    auto parent = rt::make<Container>();
    parent->addChild(box(-30, 5, 100, 25));
    parent->setScaleX(c.scaleX);
    parent->setScaleY(c.scaleY);
    parent->setWidth(c.width);
    parent->setHeight(c.height);
    EXPECT_NEAR(parent->scaleX(), c.newScaleX, 1e-9) << c.what;
    EXPECT_NEAR(parent->scaleY(), c.newScaleY, 1e-9) << c.what;
    EXPECT_NEAR(parent->width(), c.width, 1e-9) << c.what;
    EXPECT_NEAR(parent->height(), c.height, 1e-9) << c.what;
  }
}

TEST(Bounds, SettingASizeOnAnEmptyObjectChangesNothing) {
  auto c = rt::make<Container>();
  // An empty object measures 0, so no factor could reach the wanted size and the scale has to stay
  // as it is.
  c->setWidth(100);
  c->setHeight(100);
  EXPECT_EQ(c->scaleX(), 1);
  EXPECT_EQ(c->scaleY(), 1);
}

TEST(HitTests, ShapeBoxAndBoundsIncludeHiddenAndTransparentContent) {
  rt::Stage stage(800, 600, 96);
  auto clip = rt::make<Container>();
  clip->setPosition(100, 100);
  clip->setRotation(45);
  auto hotspot = box(0, 0, 40, 40);
  hotspot->setVisible(false);
  hotspot->setAlpha(0);
  clip->addChild(hotspot);
  stage.addChild(clip);
  const double diag = 40 * std::sqrt(2.0);
  struct Case {
    double x, y;
    bool shape, boundingBox;
  };
  // The turned square is a diamond with its top corner at (100, 100) and its bottom one near y
  // 156.6. Its bounding box spans x from about 71.7 to 128.3, which takes in (81, 103) although
  // the diamond is only 6 wide at that height.
  const Case cases[] = {
      {100, 101, true, true},             // just inside the turned square's top corner
      {100, 100 + diag - 1, true, true},  // near its bottom corner
      {100 - 19, 100 + 3, false, true},   // outside the diamond, inside its box
      {100 + diag, 100 + diag, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clip->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    EXPECT_EQ(clip->hitTestPoint(c.x, c.y, false), c.boundingBox) << c.x << "," << c.y;
  }
  auto far = box(0, 0, 10, 10);
  far->setPosition(300, 300);
  auto touching = box(0, 0, 10, 10);
  // At y 151.6 the diamond reaches only 5 to each side of x 100, so this box at x 120 misses the
  // shape itself. The hit below therefore shows that objects are compared by their bounding boxes.
  touching->setPosition(100 + 20, 100 + diag - 5);
  stage.addChild(far);
  stage.addChild(touching);
  EXPECT_FALSE(clip->hitTestObject(*far));
  EXPECT_TRUE(clip->hitTestObject(*touching));
  EXPECT_TRUE(touching->hitTestObject(*clip));
}

TEST(HitTests, AnObjectScaledToNothingCoversNoPoint) {
  rt::Stage stage(800, 600, 96);
  auto parent = rt::make<Container>();
  auto popped = box(-10, -10, 20, 20);
  popped->setPosition(-3, -4);
  popped->setScale(0);
  parent->addChild(popped);
  stage.addChild(parent);
  // A scale of 0 has no inverse, so a point can't be brought into the box's own space. The list
  // includes (-3, -4), the spot where the box collapses, and (0, 0), which would lie inside the
  // box unscaled.
  const Point points[] = {{0, 0}, {3, 4}, {-3, -4}, {200, 200}};
  for (const auto& p : points) {
    EXPECT_FALSE(popped->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
    EXPECT_FALSE(parent->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
  }
}

TEST(Masks, AMaskAdmitsOnlyItsShapeWherePlaced) {
  rt::Stage stage(800, 600, 96);
  auto layer = rt::make<Container>();
  layer->setPosition(100, 0);
  auto masked = box(0, 0, 200, 200);
  layer->addChild(masked);
  stage.addChild(layer);
  auto looseMask = box(0, 0, 50, 50);  // no parent: placed in the masked object's parent
  masked->setMask(looseMask);
  EXPECT_TRUE(looseMask->isMask());
  // The loose mask moves with the layer and covers stage x 100..150. The point at 170 is inside
  // the masked box but past the mask.
  EXPECT_TRUE(masked->maskAdmits({120, 10}));
  EXPECT_FALSE(masked->maskAdmits({20, 10}));
  EXPECT_FALSE(masked->maskAdmits({170, 10}));

  auto placedMask = box(0, 0, 50, 50);
  placedMask->setPosition(10, 0);
  stage.addChild(placedMask);
  masked->setMask(placedMask);
  EXPECT_FALSE(looseMask->isMask());
  // This mask stands on the stage at x 10..60 and is taken there, not shifted by the layer. Only
  // the mask is asked: x 20 is admitted even though the masked box starts at 100.
  EXPECT_TRUE(masked->maskAdmits({20, 10}));
  EXPECT_FALSE(masked->maskAdmits({120, 10}));
  // Both owners of the masked object have to let go before it is destroyed, and its end must
  // release the mask, which lives on.
  masked.reset();
  layer->removeChildren();
  EXPECT_FALSE(placedMask->isMask());
}

}  // namespace
