/*
 * Draws small trees through renderToImage, mostly onto opaque black, and compares chosen pixels
 * with colours worked out by hand. The cases cover how tints, multipliers and alphas combine down
 * the tree, how masks and scroll rectangles clip, and that unusable transforms or text do not
 * spoil what is drawn after them. Text is checked the other way round: its drawn ink is measured
 * and held against the bounds it reports.
 */
#include "runtime/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "TestShapes.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"

namespace {

// Each channel within two levels: Cairo rounds alpha and colour maths slightly differently.
void expectNear(std::uint32_t actual, std::uint32_t expected, const char* what) {
  // Takes the four channels in turn, alpha included. They are made signed first, because a
  // difference of unsigned values would wrap round instead of going below zero.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    EXPECT_LE(std::abs(a - e), 2) << what << ": got " << std::hex << actual << ", wanted "
                                  << expected;
  }
}

// Black paper adds nothing to a colour channel, so a channel reads directly as colour times
// coverage: white at half strength gives 0x80.
std::shared_ptr<rt::Image> draw(const rt::DisplayObject& o, int w = 20, int h = 20) {
  return rt::renderToImage(o, w, h, 0xff000000);
}

TEST(RendererTest, TintMovesEachChannelTowardTheColourAndNestedTintsCompose) {
  struct Case {
    const char* what;
    rt::Tint inner, outer;
    std::uint32_t expected;
  };
  // Half blue over red leaves 255 * 0.5 of red and adds 255 * 0.5 of blue, hence 0xff800080.
  const Case cases[] = {
      {"none", {}, {}, 0xffff0000},
      {"half blue", {0x0000ff, 0.5}, {}, 0xff800080},
      {"full white", {0xffffff, 1}, {}, 0xffffffff},
      // red → (0.5, 0, 0) by black at 0.5, then halfway to white: (0.75, 0.5, 0.5)
      {"black inside white", {0x000000, 0.5}, {0xffffff, 0.5}, 0xffbf8080},
  };
  for (const auto& c : cases) {
    auto outer = rt::make<rt::Container>();
    auto shape = box(0, 0, 20, 20, 0xff0000);
    shape->setTint(c.inner);
    outer->setTint(c.outer);
    outer->addChild(shape);
    expectNear(draw(*outer)->at(10, 10), c.expected, c.what);

    // The same case again with a picture in place of a shape; both must come to the same colour.
    auto picture = std::make_shared<rt::Image>(20, 20, 0xffff0000);
    auto bitmap = rt::make<rt::Bitmap>(picture);
    bitmap->setTint(c.inner);
    auto holder = rt::make<rt::Container>();
    holder->setTint(c.outer);
    holder->addChild(bitmap);
    expectNear(draw(*holder)->at(10, 10), c.expected, c.what);
  }
}

// A colour transform: the multiplier scales each channel, then the tint moves it; an outer
// object's transform comes after an inner one's.
TEST(RendererTest, ColourMultiplierScalesChannelsBeforeTheTintAndComposesWithOuterOnes) {
  struct Change {
    rt::ColorMultiplier multiplier;
    rt::Tint tint;
  };
  struct Case {
    const char* what;
    Change inner, outer;
    std::uint32_t expected;  // of white
  };
  // The outer tint case depends on order: white times (1, 0, 1) is (1, 0, 1), and halfway to white
  // that is (1, 0.5, 1). Tinting first would leave white as it is and end at 0xffff00ff. Doubling
  // white must stop at 0xff and not wrap.
  const Case cases[] = {
      {"channels apart", {{1, 0.5, 0}, {}}, {}, 0xffff8000},
      // 0.5 · (1 − 0.5) = 0.25 on every channel, then blue's 0.5 added
      {"multiplier then tint", {{0.5, 0.5, 0.5}, {0x0000ff, 0.5}}, {}, 0xff4040bf},
      {"outer tint after inner multiplier", {{1, 0, 1}, {}}, {{}, {0xffffff, 0.5}}, 0xffff80ff},
      {"outer multiplier after inner tint", {{}, {0x000000, 0.5}}, {{0, 1, 0.5}, {}}, 0xff008040},
      {"brighter than white stays white", {{2, 2, 2}, {}}, {}, 0xffffffff},
  };
  for (const auto& c : cases) {
    auto picture = std::make_shared<rt::Image>(20, 20, 0xffffffff);
    const std::shared_ptr<rt::DisplayObject> drawn[] = {box(0, 0, 20, 20, 0xffffff),
                                                        rt::make<rt::Bitmap>(picture)};
    for (const auto& inner : drawn) {
      const auto& m = c.inner.multiplier;
      inner->setColorMultiplier(m.r, m.g, m.b);
      inner->setTint(c.inner.tint);
      auto outer = rt::make<rt::Container>();
      outer->setColorMultiplier(c.outer.multiplier.r, c.outer.multiplier.g, c.outer.multiplier.b);
      outer->setTint(c.outer.tint);
      outer->addChild(inner);
      expectNear(draw(*outer)->at(10, 10), c.expected, c.what);
    }
  }
}

TEST(RendererTest, ColourMultiplierKeepsTheCoverageOfATranslucentPicture) {
  auto picture = std::make_shared<rt::Image>(20, 20, 0x00000000);
  // Pixels are premultiplied, so white at half coverage has 0x80 in each channel. The multiplier
  // then halves green to 0x40 and clears blue, while alpha stays 0x80.
  picture->at(5, 5) = 0x80808080;  // half-covered white
  auto bitmap = rt::make<rt::Bitmap>(picture);
  bitmap->setColorMultiplier(1, 0.5, 0);
  // Drawn onto a clear fill so that the picture's own alpha can be read back; on opaque paper it
  // would be 0xff.
  auto out = rt::renderToImage(*bitmap, 20, 20, 0);
  expectNear(out->at(5, 5), 0x80804000, "scaled half pixel");
  EXPECT_EQ(out->at(6, 6), 0u) << "clear pixels stay clear";
}

TEST(RendererTest, TintKeepsTheCoverageOfATranslucentPicture) {
  auto picture = std::make_shared<rt::Image>(20, 20, 0x00000000);
  picture->at(5, 5) = 0x80800000;  // half-covered red
  auto bitmap = rt::make<rt::Bitmap>(picture);
  // At full strength the red is wholly replaced, but the blue is limited by the coverage: 0x80,
  // not 0xff. For the same reason a clear pixel must gain no blue.
  bitmap->setTint(0x0000ff, 1);
  auto out = rt::renderToImage(*bitmap, 20, 20, 0);
  expectNear(out->at(5, 5), 0x80000080, "tinted half pixel");
  EXPECT_EQ(out->at(6, 6), 0u) << "clear pixels stay clear";
}

TEST(RendererTest, TranslucentContainerFadesAsOneWhileLooseShapesShowThrough) {
  auto group = rt::make<rt::Container>();
  group->addChild(box(0, 0, 20, 20, 0xffffff));
  group->addChild(box(0, 0, 20, 20, 0x0000ff));
  group->setAlpha(0.5);
  // The opaque blue hides the white inside the group first, and the result is then halved over
  // black. Fading each box separately would let white through, as in the next case.
  expectNear(draw(*group)->at(10, 10), 0xff000080, "group: only the top shows");

  auto loose = rt::make<rt::Container>();
  loose->addChild(box(0, 0, 20, 20, 0xffffff, 0.5));
  loose->addChild(box(0, 0, 20, 20, 0x0000ff, 0.5));
  // White at half over black is 0.5 in each channel; blue at half over that leaves 0.25 in red and
  // green and makes blue 0.25 + 0.5 = 0.75, or 0xbf.
  expectNear(draw(*loose)->at(10, 10), 0xff4040bf, "loose: the white shows through");

  auto single = box(0, 0, 20, 20, 0xffffff);
  single->setAlpha(0.25);
  auto holder = rt::make<rt::Container>();
  holder->setAlpha(0.5);
  holder->addChild(single);
  // 0.5 * 0.25 is 0.125, and 255 times that is about 0x20.
  expectNear(draw(*holder)->at(10, 10), 0xff202020, "alphas multiply down the tree");
}

TEST(RendererTest, GroupsLandWhereTheirShapesAreUnderAnyTransform) {
  auto root = rt::make<rt::Container>();
  auto group = rt::make<rt::Container>();
  group->setPosition(10, 0);
  group->setAlpha(0.5);
  group->addChild(box(0, 0, 5, 20, 0xffffff));
  auto moved = box(0, 0, 5, 20, 0xffffff);
  // Inside the group's shift of 10, this box lands on x 15 to 19, right beside the first on 10 to
  // 14. They do not overlap, so both read as plain half white.
  moved->setPosition(5, 0);
  group->addChild(moved);
  root->addChild(group);
  auto out = draw(*root);
  EXPECT_EQ(out->at(5, 10), 0xff000000u);
  expectNear(out->at(12, 10), 0xff808080, "first shape");
  expectNear(out->at(17, 10), 0xff808080, "moved shape");
}

TEST(RendererTest, HiddenAndFullyTransparentObjectsDrawNothing) {
  auto root = rt::make<rt::Container>();
  auto hidden = box(0, 0, 10, 20, 0xffffff);
  hidden->setVisible(false);
  auto clear = box(10, 0, 10, 20, 0xffffff);
  clear->setAlpha(0);
  root->addChild(hidden);
  root->addChild(clear);
  auto out = draw(*root);
  EXPECT_EQ(out->at(5, 10), 0xff000000u);
  EXPECT_EQ(out->at(15, 10), 0xff000000u);
}

TEST(RendererTest, MaskClipsByItsGeometryAndIsNotDrawnItself) {
  struct Case {
    const char* what;
    bool maskHidden;
    double maskOpacity;
    bool maskOnList;
  };
  // Masks are found in the art hidden, drawn with a transparent fill, or kept off the list.
  const Case cases[] = {{"plain sibling", false, 1, true},
                        {"hidden sibling", true, 1, true},
                        {"transparent fill", false, 0, true},
                        {"off the list", false, 1, false}};
  for (const auto& c : cases) {
    auto root = rt::make<rt::Container>();
    auto content = box(0, 0, 20, 20, 0xffffff);
    auto mask = box(0, 0, 10, 10, 0xff0000, c.maskOpacity);
    mask->setPosition(5, 5);
    mask->setVisible(!c.maskHidden);
    content->setMask(mask);
    root->addChild(content);
    // Added after the content, so a mask that was drawn would turn (10, 10) red. The mask covers 5
    // to 14 both ways, which leaves (2, 2) and (17, 17) outside on opposite corners.
    if (c.maskOnList) root->addChild(mask);
    auto out = draw(*root);
    EXPECT_EQ(out->at(10, 10), 0xffffffffu) << c.what << ": inside the mask";
    EXPECT_EQ(out->at(2, 2), 0xff000000u) << c.what << ": outside the mask";
    EXPECT_EQ(out->at(17, 17), 0xff000000u) << c.what << ": outside the mask";
  }
}

TEST(RendererTest, MaskFollowsItsOwnParentsTransform) {
  // The mask lives in a moved layer; the masked object in another.
  auto root = rt::make<rt::Container>();
  auto contentLayer = rt::make<rt::Container>();
  contentLayer->setPosition(2, 0);
  // The layer's shift of 2 cancels the -2, so the content fills the picture and only the mask
  // decides what shows.
  auto content = box(-2, 0, 20, 20, 0xffffff);
  contentLayer->addChild(content);
  auto maskLayer = rt::make<rt::Container>();
  maskLayer->setPosition(10, 0);
  // Through its layer the mask covers x 10 to 19. Were that shift ignored it would cover 0 to 9,
  // and both expectations below would swap.
  auto mask = box(0, 0, 10, 20, 0xffffff);
  maskLayer->addChild(mask);
  content->setMask(mask);
  root->addChild(contentLayer);
  root->addChild(maskLayer);
  auto out = draw(*root);
  EXPECT_EQ(out->at(5, 10), 0xff000000u);
  EXPECT_EQ(out->at(15, 10), 0xffffffffu);
}

TEST(RendererTest, ScrollRectangleShowsOnlyItsAreaMovedToTheOrigin) {
  auto root = rt::make<rt::Container>();
  auto view = rt::make<rt::Container>();
  view->addChild(box(10, 10, 5, 5, 0xffffff));
  view->setScrollRect(rt::Rect::of(10, 10, 4, 4));
  root->addChild(view);
  auto out = draw(*root);
  EXPECT_EQ(out->at(1, 1), 0xffffffffu);
  // The box is 5 wide and would reach pixel 4 after the move, so only the 4 by 4 clip keeps this
  // one black.
  EXPECT_EQ(out->at(4, 4), 0xff000000u) << "clipped to 4x4";
  EXPECT_EQ(out->at(11, 11), 0xff000000u) << "moved to the origin";
}

TEST(RendererTest, CollapsedTransformsAndBadTextDoNotStopLaterDrawing) {
  // Cairo stops drawing for good after an invalid matrix or malformed UTF-8.
  auto root = rt::make<rt::Container>();
  auto flat = box(0, 0, 20, 20, 0xff0000);
  flat->setScaleX(0);
  // 0xC3 opens a two-byte sequence that 0x28 cannot continue, and 0xFF occurs nowhere in valid
  // UTF-8.
  auto broken = rt::make<rt::Text>("bad \xC3\x28 \xFF text", 12, 0xffffff);
  broken->setPosition(0, 12);
  auto zeroSize = rt::make<rt::Text>("none", 0, 0xffffff);
  auto nan = box(0, 0, 20, 20, 0xff0000);
  nan->setX(std::nan(""));
  // Has to be drawn after the unusable objects, as its green pixel is the proof that drawing still
  // works.
  auto last = box(15, 15, 5, 5, 0x00ff00);
  // The list type is spelled out because the pointers differ in type and a bare braced list could
  // not be deduced.
  for (const auto& o :
       std::initializer_list<std::shared_ptr<rt::DisplayObject>>{flat, broken, zeroSize, nan, last})
    root->addChild(o);
  auto out = draw(*root);
  EXPECT_EQ(out->at(17, 17), 0xff00ff00u);
  EXPECT_EQ(rt::measureCairoText("\xFF", 10, false).width > 0, true);
}

TEST(RendererTest, TextBoundsMatchTheDrawnGlyphs) {
  // Installed before any bounds are asked for, so that they are measured with Cairo, which also
  // draws the glyphs.
  rt::installCairoTextMeasurer();
  const rt::TextAlign aligns[] = {rt::TextAlign::Left, rt::TextAlign::Center, rt::TextAlign::Right};
  for (auto align : aligns) {
    auto text = rt::make<rt::Text>("Mossmend\nkit", 24, 0xffffff, true, align);
    // The anchor is in the middle of the 300 pixel picture, leaving room whichever way the
    // alignment makes the text run.
    text->setPosition(150, 40);
    auto root = rt::make<rt::Container>();
    root->addChild(text);
    auto out = draw(*root, 300, 100);
    rt::Rect inked;
    for (int y = 0; y < out->height; ++y)
      for (int x = 0; x < out->width; ++x)
        if (out->at(x, y) != 0xff000000) inked.include({double(x), double(y)});
    // Measured in the root's space, which is also the picture's pixel space, since the root is
    // drawn without a matrix.
    const rt::Rect bounds = text->getBounds(root.get());
    // With no ink found the sides below would mean nothing, so the test stops here.
    ASSERT_FALSE(inked.empty);
    // Glyphs sit inside their advance box and reach its sides to within a couple of pixels.
    EXPECT_GE(inked.left(), bounds.left() - 1);
    // Ink is gathered from the top left corners of pixels, so its right and bottom sides read up
    // to a pixel short.
    EXPECT_LE(inked.right(), bounds.right() + 1);
    EXPECT_NEAR(inked.left(), bounds.left(), 4);
    EXPECT_NEAR(inked.right(), bounds.right(), 4);
    EXPECT_GE(inked.top(), bounds.top() - 1) << bounds.top();
    EXPECT_LE(inked.bottom(), bounds.bottom() + 1) << bounds.bottom();
  }
}

}  // namespace
