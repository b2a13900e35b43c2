/*
 * Checks the damage tracker, which tells what parts of a kept picture must be redrawn after the
 * scene changes. One test runs a scene through a list of changes: after each, update() yields the
 * damage, the renderer redraws the kept picture by it, and the result is compared with a picture
 * drawn whole. The other test looks at the damage itself, which may be none, whole or a set of
 * rectangles. Since update() compares with the state of the call before, the order of calls
 * matters in both.
 */
#include "runtime/render/Damage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "Golden.h"
#include "TestShapes.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int kWidth = 640, kHeight = 384;
constexpr std::uint32_t kWhite = 0xffffffff;
// A gradient or a turned picture that the edge of the damage cuts is sampled from the middle of
// the part redrawn, not of the whole, so its pixels there may round a level apart.
constexpr int kChannelTolerance = 1;

// Pixels up to kChannelTolerance apart pass. The largest distance is tracked over all pixels but
// reported only when some pixel fails; an empty string means a match.
std::string difference(const rt::Image& expected, const rt::Image& actual) {
  int count = 0, worst = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const int d = channelDifference(expected.at(x, y), actual.at(x, y));
      worst = std::max(worst, d);
      if (d > kChannelTolerance && count++ == 0) firstX = x, firstY = y;
    }
  if (count == 0) return {};
  std::ostringstream out;
  out << count << " pixels differ (worst by " << worst << "), the first at " << firstX << ","
      << firstY << ": " << std::hex << expected.at(firstX, firstY) << " expected, "
      << actual.at(firstX, firstY) << " kept";
  return out.str();
}

// The squares are 4 by 4 pixels. Their colours are opaque and so need no premultiplying.
std::shared_ptr<const rt::Image> checker(int size) {
  auto image = std::make_shared<rt::Image>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image->at(x, y) = ((x / 4 + y / 4) % 2) ? 0xff3d8fd6 : 0xffffd23f;
  return image;
}

std::shared_ptr<rt::Shape> gradientBox(double w, double h) {
  auto g = std::make_shared<rt::Gradient>();
  g->x1 = 0, g->y1 = 0, g->x2 = w, g->y2 = h;
  g->stops = {{0, 0x9fd8f5, 1}, {1, 0xe0457b, 1}};
  auto s = rt::make<rt::Shape>();
  s->addPath().rect(0, 0, w, h).fill = {rt::Paint::Kind::Gradient, 0, 1, g};
  return s;
}

// The members are made in the order of their declaration, before the constructor body puts them
// into the tree. The order of the addChild() calls on root is the stacking order, with the sky at
// the bottom.
struct Scene {
  std::shared_ptr<rt::Container> root = rt::make<rt::Container>();
  std::shared_ptr<rt::Shape> sky = gradientBox(kWidth, kHeight);
  std::shared_ptr<rt::Shape> ball = disc(0, 0, 30, 0xff7f6e);
  std::shared_ptr<rt::Shape> block = box(0, 0, 90, 50, 0x9ed36a);
  std::shared_ptr<rt::Text> label = rt::make<rt::Text>("Level one", 28, 0x4a3428);
  std::shared_ptr<rt::Bitmap> photo = rt::make<rt::Bitmap>(checker(40));
  std::shared_ptr<rt::Container> group = rt::make<rt::Container>();
  std::shared_ptr<rt::Shape> window = box(0, 0, 120, 80, 0);
  std::shared_ptr<rt::Container> view = rt::make<rt::Container>();

  Scene() {
    root->addChild(sky);
    ball->setPosition(100.5, 90.25);
    root->addChild(ball);
    block->setPosition(300, 60);
    root->addChild(block);
    label->setPosition(40, 300);
    root->addChild(label);
    photo->setPosition(500, 250);
    photo->setRotation(20);
    root->addChild(photo);
    group->setAlpha(0.6);
    group->addChild(box(0, 0, 60, 60, 0x3d8fd6));
    group->addChild(disc(50, 50, 25, 0xffd23f));
    group->setPosition(420, 120);
    root->addChild(group);
    window->setPosition(180, 200);
    window->setVisible(false);
    root->addChild(window);
    view->addChild(disc(40, 40, 50, 0xb79ced));
    // The window is hidden and paints nothing itself, yet moving it changes what is seen of the
    // view, so the tracker has to follow masks as well.
    view->setMask(window);
    view->setPosition(200, 210);
    root->addChild(view);
  }
};

// A kept picture redrawn only where the damage says must look like one drawn whole, through
// every kind of change; frames without change draw nothing at all.
TEST(DamageTest, KeptPictureRedrawnWhereDamagedMatchesAWholeDrawThroughChanges) {
  rt::installCairoTextMeasurer();
  Scene s;
  const std::function<void()> none = [] {};
  // The changes add up: each step starts from the scene the last one left, so a step put in the
  // middle alters those after it. The lambdas hold s by reference, and s must outlive them.
  const struct {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"first frame", none},
      {"nothing", none},
      {"move by a fraction", [&] { s.ball->setX(s.ball->x() + 0.3); }},
      {"move far", [&] { s.ball->setPosition(560, 40); }},
      {"turn", [&] { s.block->setRotation(30); }},
      {"fade", [&] { s.block->setAlpha(0.5); }},
      {"tint", [&] { s.photo->setTint(0xe0457b, 0.5); }},
      {"hide", [&] { s.block->setVisible(false); }},
      {"show", [&] { s.block->setVisible(true); }},
      {"words", [&] { s.label->setText("Level twelve"); }},
      {"colour of words", [&] { s.label->setColor(0x3d8fd6); }},
      {"other picture", [&] { s.photo->setImage(checker(24)); }},
      {"group faded", [&] { s.group->setAlpha(0.3); }},
      {"child of a group moved", [&] { s.group->getChildAt(1)->setX(20); }},
      {"stacking order", [&] { s.root->setChildIndex(s.group.get(), 1); }},
      {"mask moved", [&] { s.window->setX(150); }},
      {"masked content moved", [&] { s.view->getChildAt(0)->setY(10); }},
      {"scroll rectangle", [&] { s.view->setScrollRect(rt::Rect::of(10, 10, 60, 60)); }},
      {"outline replaced",
       [&] {
         // The object and its position stay the same and only the outline changes, from a disc of
         // radius 30 to a square of 40, so the old pixels outside the square must be redrawn too.
         s.ball->clearPaths();
         s.ball->addPath().rect(-20, -20, 40, 40).fill = rt::Paint::solid(0x4a3428);
       }},
      {"added", [&] { s.root->addChild(disc(320, 330, 20, 0xff7f6e)); }},
      {"removed", [&] { s.root->removeChild(s.label); }},
      {"background changed", [&] { s.sky->setTint(0x4a3428, 0.2); }},
      {"nothing after all", none},
  };
  // Tracker, renderer and kept picture carry over from step to step. A part the tracker misses
  // keeps its old pixels in kept and fails the comparison.
  rt::DamageTracker tracker;
  rt::Renderer renderer(rt::Renderer::Cache::Shapes, 4);
  rt::Image kept(kWidth, kHeight, kWhite);
  for (const auto& step : steps) {
    step.change();
    // One update for each frame, before the draw: the damage covers what changed since the call
    // before, so a result that is not drawn is lost to later frames.
    const rt::Damage damage = tracker.update(*s.root, {}, kWidth, kHeight);
    // The background for redrawn parts has to be the one that the kept and the whole picture start
    // with.
    renderer.draw(kept, *s.root, {}, damage, kWhite);
    const auto whole = rt::renderToImage(*s.root, kWidth, kHeight, kWhite);
    EXPECT_EQ(difference(*whole, kept), "") << step.name;
  }
}

TEST(DamageTest, NoChangeIsNoDamageAndASmallChangeDamagesOnlyTilesAroundIt) {
  Scene s;
  rt::DamageTracker tracker;
  // There is no earlier call to compare with, so the first damage is the whole picture; the second
  // call finds nothing new.
  EXPECT_TRUE(tracker.update(*s.root, {}, kWidth, kHeight).whole);
  EXPECT_TRUE(tracker.update(*s.root, {}, kWidth, kHeight).none());

  s.ball->setX(s.ball->x() + 0.5);
  const rt::Damage moved = tracker.update(*s.root, {}, kWidth, kHeight);
  ASSERT_FALSE(moved.none());
  EXPECT_FALSE(moved.whole);
  const rt::PixelRect b = moved.bounds();
  // The ball of radius 30 went from x 100.5 to 101, so the damage must cover both the old place,
  // 70.5 to 130.5, and the new one, 71 to 131.
  EXPECT_LE(b.x, 100 - 30);
  EXPECT_GE(b.x + b.width, 101 + 30);
  EXPECT_LT(moved.share(), rt::DamageTracker::kWholeShare);
  for (const rt::PixelRect& r : moved.rects) {
    EXPECT_EQ(r.x % rt::DamageTracker::kTile, 0);
    EXPECT_EQ(r.y % rt::DamageTracker::kTile, 0);
  }

  // A change to an object that is not drawn (hidden, or off the tree) damages nothing.
  s.window->setX(s.window->x());
  auto loose = disc(10, 10, 5, 0);
  loose->setX(30);
  EXPECT_TRUE(tracker.update(*s.root, {}, kWidth, kHeight).none());

  // The background changing is the whole picture; so are another size and another transform.
  s.sky->setAlpha(0.9);
  // The sky fills the picture, so its change reaches every part of it.
  EXPECT_TRUE(tracker.update(*s.root, {}, kWidth, kHeight).whole);
  EXPECT_TRUE(tracker.update(*s.root, {}, kWidth, kHeight - 1).whole);
  EXPECT_TRUE(tracker.update(*s.root, rt::Matrix::translation(1, 0), kWidth, kHeight - 1).whole);
  // The shifted transform and the smaller height are now the remembered state, so repeating them
  // is no change.
  EXPECT_TRUE(tracker.update(*s.root, rt::Matrix::translation(1, 0), kWidth, kHeight - 1).none());
}

}  // namespace
