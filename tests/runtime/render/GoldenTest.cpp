/*
 * Draws small scenes on white and compares each with its stored picture. Apart from the helpers
 * arrow() and checker(), each function builds one scene around a feature of the renderer, such as
 * nested transforms, tints, masks or scrolling, and the test at the end runs through them all.
 * Positions, colours and the order of children are part of the stored pictures, so a visible
 * change to a scene calls for its picture to be made anew.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Golden.h"
#include "TestShapes.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"

namespace {

using Scene = std::function<std::shared_ptr<rt::DisplayObject>()>;

std::shared_ptr<rt::Shape> arrow(std::uint32_t rgb) {
  auto s = rt::make<rt::Shape>();
  // The tip is at (30, 0) and the outline is symmetric about the x axis, so the direction of the
  // tip alone tells how an arrow was mirrored or turned.
  auto& p = s->addPath().moveTo(0, -6).lineTo(16, -6).lineTo(16, -14).lineTo(30, 0);
  p.lineTo(16, 14).lineTo(16, 6).lineTo(0, 6).close();
  p.fill = rt::Paint::solid(rgb);
  p.stroke = {rt::Paint::solid(0x4a3428), 2, rt::LineCap::Round, rt::LineJoin::Round};
  return s;
}

std::shared_ptr<const rt::Image> checker() {
  auto image = std::make_shared<rt::Image>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      image->at(x, y) = (x + y) % 2 ? 0xffffd23f : 0xff3d8fd6;
  // Pixels are premultiplied: red 0x80 at alpha 0x80 is full red at half opacity.
  image->at(0, 0) = 0x80800000;  // a translucent corner shows the fill through
  return image;
}

std::shared_ptr<rt::DisplayObject> nestedTransforms() {
  auto root = rt::make<rt::Container>();
  auto outer = rt::make<rt::Container>();
  outer->setPosition(48, 48);
  outer->setRotation(30);
  outer->setScale(1.5);
  auto inner = box(-10, -10, 20, 20, 0x9ed36a);
  // The offset of 14 is scaled by the 1.5 of the outer container, so the box sits 21 pixels from
  // its origin in the picture.
  inner->setPosition(14, 0);
  inner->setSkewX(25);
  outer->addChild(inner);
  outer->addChild(box(-4, -4, 8, 8, 0xe0457b));
  root->addChild(outer);
  return root;
}

std::shared_ptr<rt::DisplayObject> mirroring() {
  auto root = rt::make<rt::Container>();
  auto right = arrow(0xffd23f);
  right->setPosition(52, 28);
  auto left = arrow(0xffd23f);
  left->setPosition(44, 28);
  // Mirrored about its own origin, this arrow runs from x 44 to 14, the reflection about x 48 of
  // the right one, which runs from 52 to 82.
  left->setScaleX(-1);
  auto down = arrow(0x9fd8f5);
  down->setPosition(48, 60);
  // Mirroring first leaves the tip (30, 0) in place and the turn then takes it to the y axis;
  // turning first would let the mirroring flip it to the opposite side. The picture thus pins the
  // order of scale and turn.
  down->setScaleY(-1);
  down->setRotation(90);
  root->addChild(right);
  root->addChild(left);
  root->addChild(down);
  return root;
}

std::shared_ptr<rt::DisplayObject> tint() {
  auto root = rt::make<rt::Container>();
  auto plain = box(4, 4, 40, 40, 0xff7f6e);
  auto washed = box(52, 4, 40, 40, 0xff7f6e);
  washed->setTint(0xffffff, 0.5);
  auto nest = rt::make<rt::Container>();
  nest->setTint(0x3d8fd6, 0.5);
  auto inner = box(4, 52, 40, 40, 0xff7f6e);
  // Two tints meet on this box, its own black and the blue of the nest, so the picture fixes how
  // nested tints combine.
  inner->setTint(0x000000, 0.5);
  nest->addChild(inner);
  auto picture = rt::make<rt::Bitmap>(checker());
  picture->setPosition(52, 52);
  picture->setScale(10);
  picture->setSmoothing(false);
  picture->setTint(0xe0457b, 0.6);
  nest->addChild(picture);
  root->addChild(plain);
  root->addChild(washed);
  root->addChild(nest);
  return root;
}

std::shared_ptr<rt::DisplayObject> mask() {
  auto root = rt::make<rt::Container>();
  auto stripes = rt::make<rt::Container>();
  for (int i = 0; i < 6; ++i)
    stripes->addChild(box(i * 16, 0, 8, 96, 0xb79ced));
  auto window = disc(48, 48, 34, 0x000000);
  // The disc ends at y 82, so stripes seen below that come through this strip.
  window->addPath().rect(0, 80, 96, 16).fill = rt::Paint::solid(0, 0);  // transparent still clips
  window->setVisible(false);
  stripes->setMask(window);
  root->addChild(box(0, 0, 96, 96, 0xfff4dc));
  root->addChild(stripes);
  root->addChild(window);
  return root;
}

std::shared_ptr<rt::DisplayObject> alphaGroups() {
  auto root = rt::make<rt::Container>();
  root->addChild(box(0, 0, 96, 48, 0x4a3428));
  auto group = rt::make<rt::Container>();
  group->addChild(box(8, 8, 40, 56, 0xffd23f));
  group->addChild(box(28, 24, 40, 56, 0x3d8fd6));
  // The group fades as one picture, so where its boxes overlap the yellow one does not shine
  // through the blue. In loose each box has its own opacity, and the overlap at x 62 to 72 mixes
  // both colours.
  group->setAlpha(0.5);
  auto loose = rt::make<rt::Container>();
  auto a = box(52, 8, 20, 56, 0xffd23f, 0.5);
  auto b = box(62, 24, 26, 56, 0x3d8fd6, 0.5);
  loose->addChild(a);
  loose->addChild(b);
  root->addChild(group);
  root->addChild(loose);
  return root;
}

std::shared_ptr<rt::DisplayObject> texts() {
  auto root = rt::make<rt::Container>();
  // The bar is centred on x 96, where the three words are anchored, so the picture shows how each
  // alignment lies about its anchor.
  root->addChild(box(95, 0, 2, 96, 0x9fd8f5));
  const rt::TextAlign aligns[] = {rt::TextAlign::Left, rt::TextAlign::Center, rt::TextAlign::Right};
  for (int i = 0; i < 3; ++i) {
    auto t = rt::make<rt::Text>("Moss", 18, 0x4a3428, i == 1, aligns[i]);
    t->setPosition(96, 22 + i * 22);
    root->addChild(t);
  }
  auto lines = rt::make<rt::Text>("two\nlines", 14, 0xe0457b);
  lines->setPosition(110, 66);
  root->addChild(lines);
  return root;
}

std::shared_ptr<rt::DisplayObject> bitmaps() {
  auto root = rt::make<rt::Container>();
  auto sharp = rt::make<rt::Bitmap>(checker());
  sharp->setScale(10);
  // Without smoothing the 4 by 4 pixels become hard squares of 10; the soft copy keeps the default
  // for comparison.
  sharp->setSmoothing(false);
  sharp->setPosition(4, 4);
  auto soft = rt::make<rt::Bitmap>(checker());
  soft->setScale(8);
  soft->setRotation(20);
  soft->setPosition(60, 30);
  soft->setAlpha(0.7);
  root->addChild(sharp);
  root->addChild(soft);
  return root;
}

std::shared_ptr<rt::DisplayObject> gradientsAndScroll() {
  auto root = rt::make<rt::Container>();
  auto gradient = std::make_shared<rt::Gradient>();
  gradient->x1 = 0, gradient->x2 = 96, gradient->y1 = gradient->y2 = 0;
  gradient->stops = {{0, 0xffd23f, 1}, {1, 0xe0457b, 1}};
  auto band = rt::make<rt::Shape>();
  band->addPath().rect(0, 0, 96, 40).fill = {rt::Paint::Kind::Gradient, 0, 1, gradient};
  auto radial = std::make_shared<rt::Gradient>();
  radial->kind = rt::Gradient::Kind::Radial;
  // Centre and radius are those of the circle it fills, so the blue fades to nothing right at the
  // edge.
  radial->x1 = radial->x2 = 24, radial->y1 = radial->y2 = 70, radial->r = 22;
  radial->stops = {{0, 0xffffff, 1}, {1, 0x3d8fd6, 0}};
  auto ball = rt::make<rt::Shape>();
  ball->addPath().circle(24, 70, 22).fill = {rt::Paint::Kind::Gradient, 0, 1, radial};
  auto scrolled = rt::make<rt::Container>();
  for (int i = 0; i < 5; ++i)
    scrolled->addChild(disc(10 + i * 20, 10 + i * 10, 9, 0x9ed36a));
  // The rectangle spans x 20 to 60 and y 10 to 50. Of the five discs only the second and third, at
  // x 21 to 39 and 41 to 59, lie inside it, and they do so whole.
  scrolled->setScrollRect(rt::Rect::of(20, 10, 40, 40));
  scrolled->setPosition(52, 50);
  root->addChild(band);
  root->addChild(ball);
  root->addChild(scrolled);
  return root;
}

struct Case {
  // Also the file name of the stored picture, so renaming a case means renaming its file.
  std::string name;
  Scene scene;
  // A case that leaves these out is 96 by 96; the text scene alone asks for a width of 192, which
  // puts its bar in the middle.
  int width = 96, height = 96;
};

TEST(GoldenTest, ScenesMatchTheirPictures) {
  rt::installCairoTextMeasurer();
  const Case cases[] = {
      {"nested_transforms", nestedTransforms},
      {"mirroring", mirroring},
      {"tint", tint},
      {"mask", mask},
      {"alpha_groups", alphaGroups},
      {"text", texts, 192},
      {"bitmap", bitmaps},
      {"gradients_scroll", gradientsAndScroll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto picture = rt::renderToImage(*c.scene(), c.width, c.height, 0xffffffff);
    expectMatchesGolden(*picture, c.name);
  }
}

}  // namespace
