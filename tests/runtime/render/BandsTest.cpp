/*
 * Checks that a picture drawn in bands on several threads is identical to a reference picture,
 * down to the pixel. The scene builders make trees that stress the seams between bands with turns,
 * fractional positions, masks, groups, text, bitmaps and scroll rectangles. Three of the tests
 * draw such trees with a Renderer given a thread count and compare the result with renderToImage()
 * through difference(), which allows no tolerance. The remaining one moves a scene by whole rows,
 * so that the seams fall elsewhere in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "TestShapes.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;
const int kThreadCounts[] = {2, 3, 5, 8};

using Scene = std::function<std::shared_ptr<rt::DisplayObject>()>;

// Returns an empty string when the pictures are equal, so comparing it with "" prints the
// description as the failure. It walks the size of expected, so actual must be at least as large.
std::string difference(const rt::Image& expected, const rt::Image& actual) {
  int count = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (expected.at(x, y) != actual.at(x, y) && count++ == 0) firstX = x, firstY = y;
  if (count == 0) return {};
  std::ostringstream out;
  out << count << " pixels differ, the first at " << firstX << "," << firstY << ": " << std::hex
      << expected.at(firstX, firstY) << " expected, " << actual.at(firstX, firstY) << " drawn";
  return out.str();
}

std::shared_ptr<rt::Shape> curvedStar(std::uint32_t rgb) {
  auto s = rt::make<rt::Shape>();
  auto& p = s->addPath().moveTo(0, -40).quadTo(12, -12, 40, 0).cubicTo(10, 10, 14, 30, 0, 40);
  p.lineTo(-12, 8).lineTo(-40, 0).close();
  p.fill = rt::Paint::solid(rgb);
  p.stroke = {rt::Paint::solid(0x4a3428), 3, rt::LineCap::Round, rt::LineJoin::Round};
  return s;
}

// Red rises with x and green with y, so a sample from the wrong row or column changes the colour.
// For size 16 the last column has red 15 * 255 / 16 = 239.
std::shared_ptr<const rt::Image> picture(int size) {
  auto image = std::make_shared<rt::Image>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image->at(x, y) =
          rt::premultiplied(0xff000000u | static_cast<std::uint32_t>(x * 255 / size) << 16 |
                            static_cast<std::uint32_t>(y * 255 / size) << 8 | 0x60);
  image->at(0, 0) = rt::premultiplied(0x80ffffff);
  return image;
}

std::shared_ptr<rt::Shape> gradientDisc(rt::Gradient::Kind kind) {
  auto g = std::make_shared<rt::Gradient>();
  g->kind = kind;
  g->x1 = -30, g->y1 = -20, g->x2 = 25, g->y2 = 30, g->r = 45;
  g->stops = {{0, 0xffd23f, 1}, {0.6, 0x9fd8f5, 0.7}, {1, 0xe0457b, 1}};
  g->transform = rt::Matrix::compose(3, -2, 1.3, 0.8, 17, 10);
  auto s = rt::make<rt::Shape>();
  s->addPath().ellipse(0, 0, 45, 35).fill = {rt::Paint::Kind::Gradient, 0, 1, g};
  return s;
}

std::shared_ptr<rt::DisplayObject> transforms() {
  auto root = rt::make<rt::Container>();
  auto outer = rt::make<rt::Container>();
  outer->setPosition(80.3, 61.7);
  outer->setRotation(23);
  outer->setScale(1.37);
  auto star = curvedStar(0x9ed36a);
  star->setSkewX(21);
  star->setPosition(6.4, -3.1);
  outer->addChild(star);
  auto mirrored = curvedStar(0xffd23f);
  mirrored->setScaleX(-0.6);
  mirrored->setRotation(-71);
  mirrored->setPosition(-30, 20.5);
  outer->addChild(mirrored);
  root->addChild(outer);
  auto thin = rt::make<rt::Shape>();
  // Runs almost from corner to corner and so crosses the seams at a slant; at 0.7 wide it is
  // antialiased along its length, and a shift at a seam would show.
  auto& line = thin->addPath().moveTo(3, 2).lineTo(157, 117.5);
  line.stroke = {rt::Paint::solid(0x3d8fd6), 0.7, rt::LineCap::Butt, rt::LineJoin::Miter};
  root->addChild(thin);
  return root;
}

std::shared_ptr<rt::DisplayObject> masks() {
  auto root = rt::make<rt::Container>();
  auto masked = rt::make<rt::Container>();
  // Six stripes of 26.5 cover 159 of the 160 columns, and every other inner edge falls in the
  // middle of a pixel.
  for (int i = 0; i < 6; ++i)
    masked->addChild(box(i * 26.5, 0, 26.5, kHeight, i % 2 ? 0xff7f6e : 0xb79ced));
  masked->addChild(gradientDisc(rt::Gradient::Kind::Linear));
  // The stripes hold indices 0 to 5, so 6 is the disc just added.
  masked->getChildAt(6)->setPosition(80, 60);
  auto mask = curvedStar(0);
  mask->setPosition(78.6, 59.2);
  mask->setRotation(37);
  mask->setScale(1.4);
  // Hidden, so that the star only clips and is not painted itself.
  mask->setVisible(false);
  root->addChild(mask);
  masked->setMask(mask);
  masked->setAlpha(0.8);
  root->addChild(masked);
  return root;
}

std::shared_ptr<rt::DisplayObject> alphaGroups() {
  auto root = rt::make<rt::Container>();
  root->addChild(box(0, 0, kWidth, kHeight, 0x9fd8f5));
  auto group = rt::make<rt::Container>();
  // The children overlap, so the group has to fade as one picture; the nested shapes end up at
  // 0.55 * 0.6 = 0.33 of their opacity.
  group->setAlpha(0.55);
  group->setPosition(75.5, 58.25);
  group->setRotation(-12);
  auto linear = gradientDisc(rt::Gradient::Kind::Linear);
  auto radial = gradientDisc(rt::Gradient::Kind::Radial);
  radial->setPosition(20, 14);
  auto photo = rt::make<rt::Bitmap>(picture(16));
  photo->setScale(3.3);
  photo->setRotation(31);
  photo->setPosition(-40, -30);
  auto nested = rt::make<rt::Container>();
  nested->setAlpha(0.6);
  nested->addChild(box(-50, -5, 70, 22, 0x4a3428));
  nested->addChild(disc(10, 10, 25, 0xffd23f));
  group->addChild(linear);
  group->addChild(radial);
  group->addChild(photo);
  group->addChild(nested);
  root->addChild(group);
  return root;
}

std::shared_ptr<rt::DisplayObject> texts() {
  auto root = rt::make<rt::Container>();
  auto big = rt::make<rt::Text>("Mossmend\nglade", 41, 0x4a3428, true, rt::TextAlign::Center);
  big->setPosition(80.4, 47.3);
  big->setRotation(-9);
  root->addChild(big);
  auto group = rt::make<rt::Container>();
  group->setAlpha(0.5);
  group->setTint(0x3d8fd6, 0.4);
  auto left = rt::make<rt::Text>("Level twelve", 23, 0xe0457b);
  left->setPosition(4, 100.6);
  left->setSkewX(14);
  group->addChild(left);
  group->addChild(disc(30, 93, 12, 0x9ed36a));
  root->addChild(group);
  return root;
}

std::shared_ptr<rt::DisplayObject> bitmaps() {
  auto root = rt::make<rt::Container>();
  auto smooth = rt::make<rt::Bitmap>(picture(20));
  smooth->setScale(2.7);
  smooth->setRotation(17);
  smooth->setPosition(10.3, 4.6);
  auto blocky = rt::make<rt::Bitmap>(picture(8));
  // Without smoothing each source pixel becomes a block of 9.5 by 9.5, whose hard edges reveal a
  // sampling position that is slightly off in one band.
  blocky->setSmoothing(false);
  blocky->setScale(9.5);
  blocky->setPosition(84.2, 11.1);
  blocky->setAlpha(0.7);
  auto washed = rt::make<rt::Bitmap>(picture(30));
  washed->setTint(0xffffff, 0.5);
  washed->setPosition(40.5, 70.5);
  washed->setScaleY(1.6);
  auto channels = rt::make<rt::Bitmap>(picture(30));
  channels->setColorMultiplier(1, 0.4, 0.8);
  channels->setPosition(110, 60);
  channels->setRotation(-40);
  for (const auto& b : {smooth, blocky, washed, channels})
    root->addChild(b);
  return root;
}

std::shared_ptr<rt::DisplayObject> scrolled() {
  auto root = rt::make<rt::Container>();
  auto view = rt::make<rt::Container>();
  for (int i = 0; i < 5; ++i)
    view->addChild(disc(20 + i * 30, 40 + i * 8, 24, i % 2 ? 0xffd23f : 0x3d8fd6));
  // The rectangle spans x 12.5 to 132.5 and y 9 to 79, so it cuts the first disc on the left and
  // the last, centred at (140, 72), on the right and below.
  view->setScrollRect(rt::Rect::of(12.5, 9, 120, 70));
  view->setPosition(18, 14.5);
  view->setRotation(8);
  root->addChild(view);
  return root;
}

// Children copied from pictures of their look, across the seams of the bands.
class Looked : public rt::Container {
 public:
  // The argument is ignored: stars of both colours and of each size and turn report the same
  // value.
  std::uint64_t childLook(const rt::DisplayObject&) const override { return 77; }
};

std::shared_ptr<rt::DisplayObject> looks() {
  auto root = rt::make<Looked>();
  for (int i = 0; i < 24; ++i) {
    auto s = curvedStar(i % 2 ? 0xffd23f : 0x3d8fd6);
    // Scales run from 0.2 to 0.499. The stars overlap down the diagonal, 4.6 rows apart, so a seam
    // in that stretch cuts several of them.
    s->setScale(0.2 + 0.013 * i);
    s->setRotation(i * 17.5);
    s->setAlpha(i % 3 ? 1 : 0.6);
    s->setPosition(8.3 + i * 6.1, 5.7 + i * 4.6);
    root->addChild(s);
  }
  return root;
}

TEST(BandsTest, PicturesDrawnOnThreadsMatchOneThreadPixelForPixel) {
  rt::installCairoTextMeasurer();
  const struct {
    const char* name;
    Scene scene;
  } scenes[] = {{"transforms", transforms},
                {"masks", masks},
                {"alpha groups", alphaGroups},
                {"texts", texts},
                {"bitmaps", bitmaps},
                {"scroll", scrolled},
                {"looks", looks}};
  for (const auto& s : scenes) {
    const auto root = s.scene();
    const auto reference = rt::renderToImage(*root, kWidth, kHeight, 0xfffff4dc);
    for (const int threads : kThreadCounts) {
      // The image must start with the same background that renderToImage() is given, since draw()
      // gets no background here.
      rt::Image banded(kWidth, kHeight, rt::premultiplied(0xfffff4dc));
      rt::Renderer(rt::Renderer::Cache::None, threads).draw(banded, *root, {});
      EXPECT_EQ(difference(*reference, banded), "") << s.name << " on " << threads << " threads";
    }
  }
}

// Shapes are cached per band; pictures kept by one band must never show stale pixels in another
// as shapes move across seams, turn, change and go.
TEST(BandsTest, CachedBandsMatchOneFreshBandThroughChanges) {
  auto root = rt::make<rt::Container>();
  auto star = curvedStar(0xffd23f);
  star->setPosition(40.25, 20.5);
  root->addChild(star);
  auto still = gradientDisc(rt::Gradient::Kind::Radial);
  still->setPosition(110, 70);
  root->addChild(still);
  // The steps build on one another. Empty ones repeat a frame, so that pictures cached in the
  // frame before are used again unchanged. The star moves from y 20.5 to 37.5 and 77.5 and then
  // half a pixel sideways, which changes its antialiased edges.
  const std::function<void()> steps[] = {
      [] {},
      [] {},
      [&] { star->setY(star->y() + 17); },
      [] {},
      [&] { star->setY(star->y() + 40); },
      [&] { star->setX(star->x() + 0.5); },
      [] {},
      [&] { star->setRotation(40); },
      [] {},
      [&] { star->setAlpha(0.4), star->setTint(0x3d8fd6, 0.5); },
      [] {},
      [&] { still->setY(30); },
      [&] { root->removeChild(star); },
      [] {},
  };
  // Lives through all the steps; a new renderer for each frame would have no older pictures to
  // show by mistake, and the test would prove nothing.
  rt::Renderer cached(rt::Renderer::Cache::Shapes, 5);
  int frame = 0;
  for (const auto& step : steps) {
    step();
    rt::Image shown(kWidth, kHeight, 0xffffffff);
    cached.draw(shown, *root, {});
    const auto fresh = rt::renderToImage(*root, kWidth, kHeight, 0xffffffff);
    EXPECT_EQ(difference(*fresh, shown), "") << "frame " << frame;
    ++frame;
  }
}

// Solid outlines are the same under a whole-row move, so a scene moved down by a few rows puts
// every seam somewhere else: any outline cut short at a seam shows as a difference.
TEST(BandsTest, SeamsCutNoOutlineShort) {
  // This scene has solid fills and strokes only, and its root is made as a Container, which keeps
  // the cast valid.
  auto root = std::static_pointer_cast<rt::Container>(transforms());
  auto mitred = rt::make<rt::Shape>();
  // The tip at (31, 100) has a half angle of about 7°, so with a stroke 4 wide a full mitre
  // reaches 2 / sin 7° or about 16.5 rows further, to 116.5. That is far past the points of the
  // path but still within the 120 rows.
  auto& spike = mitred->addPath().moveTo(20, 10).lineTo(31, 100).lineTo(42, 10);
  spike.stroke = {rt::Paint::solid(0xe0457b), 4, rt::LineCap::Square, rt::LineJoin::Miter};
  root->addChild(mitred);
  const auto still = rt::renderToImage(*root, kWidth, kHeight, 0xffffffff);
  for (const int rows : {1, 7, 9}) {
    // The picture grows by as many rows as the scene moves down, so nothing is lost at the bottom
    // and row y is compared with row y + rows.
    const auto moved = rt::renderToImage(*root, kWidth, kHeight + rows, 0xffffffff,
                                         rt::Matrix::translation(0, rows));
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        differing += still->at(x, y) != moved->at(x, y + rows) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "moved by " << rows << " rows";
  }
}

// A picture shorter than the band count still covers every row.
TEST(BandsTest, PicturesWithFewerRowsThanBandsAreDrawnWhole) {
  const auto root = transforms();
  for (const int height : {1, 2, 5}) {
    // Brings scene row 58, close to the origin of the turned group at y 61.7, to the top, so that
    // even a single row has something to show.
    const rt::Matrix shift = rt::Matrix::translation(-20, -58);
    const auto reference = rt::renderToImage(*root, kWidth, height, 0xffffffff, shift);
    rt::Image banded(kWidth, height, 0xffffffff);
    // With 8 threads and 1, 2 or 5 rows there are not enough rows to give each band one.
    rt::Renderer(rt::Renderer::Cache::Shapes, 8).draw(banded, *root, shift);
    EXPECT_EQ(difference(*reference, banded), "") << height << " rows";
  }
}

}  // namespace
