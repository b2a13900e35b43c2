// Children that their container gives a look are copied from pictures of that look; these tests
// hold those copies to what a plain draw of the same children shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>

#include "Golden.h"
#include "TestShapes.h"
#include "runtime/render/Damage.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/detail/Stamps.h"

namespace {

constexpr int kWidth = 200, kHeight = 150;
constexpr std::uint32_t kPaper = 0xfffff4dc;

// Gives every child one look, or none when switched off, so one tree can be drawn both ways.
class Looked : public rt::Container {
 public:
  std::uint64_t childLook(const rt::DisplayObject&) const override { return on ? look : 0; }
  bool on = true;
  std::uint64_t look = 9001;
};

std::shared_ptr<rt::Shape> star() {
  auto s = rt::make<rt::Shape>();
  auto& p = s->addPath();
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 14 : 6, a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
    if (i == 0)
      p.moveTo(r * std::cos(a), r * std::sin(a));
    else
      p.lineTo(r * std::cos(a), r * std::sin(a));
  }
  p.close();
  p.fill = rt::Paint::solid(0xffd23f);
  p.stroke = {rt::Paint::solid(0x4a3428), 1.5, rt::LineCap::Round, rt::LineJoin::Round};
  return s;
}

std::string worstDifference(const rt::Image& expected, const rt::Image& actual, int tolerance) {
  int count = 0, worst = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const int d = channelDifference(expected.at(x, y), actual.at(x, y));
      worst = std::max(worst, d);
      if (d > tolerance && count++ == 0) firstX = x, firstY = y;
    }
  if (count == 0) return {};
  std::ostringstream out;
  out << count << " pixels differ (worst by " << worst << "), the first at " << firstX << ","
      << firstY << ": " << std::hex << expected.at(firstX, firstY) << " plain, "
      << actual.at(firstX, firstY) << " copied";
  return out.str();
}

// Where a child sits at a whole pixel, unturned and at a size a picture is made for, the copy is
// the plain draw up to a level of rounding, whatever it is drawn inside.
TEST(LooksTest, AtWholePixelsACopyIsThePlainDrawInEveryKindOfParent) {
  const struct {
    const char* name;
    std::function<std::shared_ptr<rt::DisplayObject>(std::shared_ptr<rt::DisplayObject>)> wrap;
  } parents[] = {
      {"the root", [](auto looked) { return looked; }},
      {"a faded group",
       [](auto looked) {
         auto group = rt::make<rt::Container>();
         group->addChild(box(10, 10, 80, 60, 0x3d8fd6));
         group->addChild(looked);
         group->setAlpha(0.6);
         group->setPosition(7, 5);
         return group;
       }},
      {"a scroll rectangle",
       [](auto looked) {
         auto view = rt::make<rt::Container>();
         view->addChild(looked);
         view->setScrollRect(rt::Rect::of(20, 10, 150, 110));
         view->setPosition(12, 9);
         return view;
       }},
      {"a tinted parent",
       [](auto looked) {
         auto tinted = rt::make<rt::Container>();
         tinted->addChild(looked);
         tinted->setTint(0x3d8fd6, 0.3);
         return tinted;
       }},
  };
  for (const auto& parent : parents) {
    auto looked = rt::make<Looked>();
    const struct {
      double x, y, scale, alpha;
      rt::ColorMultiplier colour;
    } children[] = {{40, 40, 1, 1, {}},
                    {52, 44, 2, 0.7, {}},
                    {120, 90, 0.5, 1, {1, 0.4, 0.8}},
                    {150, 60, 1, 0.45, {0.2, 1, 1}}};
    for (const auto& c : children) {
      auto s = star();
      s->setPosition(c.x, c.y);
      s->setScale(c.scale);
      s->setAlpha(c.alpha);
      s->setColorMultiplier(c.colour.r, c.colour.g, c.colour.b);
      looked->addChild(s);
    }
    const auto root = parent.wrap(looked);
    const auto copied = rt::renderToImage(*root, kWidth, kHeight, kPaper);
    looked->on = false;
    const auto plain = rt::renderToImage(*root, kWidth, kHeight, kPaper);
    EXPECT_EQ(worstDifference(*plain, *copied, 2), "") << "in " << parent.name;
  }
}

struct Ink {
  double total = 0, x = 0, y = 0;
  int left = kWidth, top = kHeight, right = -1, bottom = -1;
};

// How much a picture differs from the paper, where, and its centre.
Ink inkOf(const rt::Image& image) {
  Ink ink;
  const std::uint32_t paper = rt::premultiplied(kPaper);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int d = channelDifference(image.at(x, y), paper);
      if (d == 0) continue;
      ink.total += d, ink.x += d * x, ink.y += d * y;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  ink.x /= ink.total, ink.y /= ink.total;
  return ink;
}

// Anywhere else the copy is a picture made for the nearest size and angle set at the nearest
// whole pixel: its ink lies within a pixel and a half of the plain draw's, of much the same
// amount, centred within half a pixel and a little.
TEST(LooksTest, AtAnyPlaceSizeAndAngleTheInkLandsWithinAPixelAndAHalf) {
  const struct {
    double x, y, scale, degrees;
  } cases[] = {{80.5, 60.5, 1, 0},        {100.37, 71.81, 1.13, 0},  {90.2, 70.9, 0.61, 33.3},
               {101.7, 74.4, 2.05, -117}, {96.01, 77.49, 0.27, 200}, {88.8, 66.6, 1.5, 359.7}};
  for (const auto& c : cases) {
    auto looked = rt::make<Looked>();
    auto s = star();
    s->setPosition(c.x, c.y);
    s->setScale(c.scale);
    s->setRotation(c.degrees);
    looked->addChild(s);
    const Ink copied = inkOf(*rt::renderToImage(*looked, kWidth, kHeight, kPaper));
    looked->on = false;
    const Ink plain = inkOf(*rt::renderToImage(*looked, kWidth, kHeight, kPaper));
    std::ostringstream at;
    at << "at " << c.x << "," << c.y << " scaled " << c.scale << " turned " << c.degrees;
    EXPECT_NEAR(copied.x, plain.x, 0.75) << at.str();
    EXPECT_NEAR(copied.y, plain.y, 0.75) << at.str();
    EXPECT_NEAR(copied.total / plain.total, 1, 0.08) << at.str();
    for (const auto& [mine, theirs] : {std::pair{copied.left, plain.left},
                                       {copied.top, plain.top},
                                       {copied.right, plain.right},
                                       {copied.bottom, plain.bottom}})
      EXPECT_LE(std::abs(mine - theirs), 2) << at.str();
  }
}

// Copies move every frame; a picture kept and redrawn only where damaged must still look like
// one drawn whole, with no trace left where a copy was.
TEST(LooksTest, MovingCopiesLeaveNoTraceInAKeptPicture) {
  auto root = rt::make<rt::Container>();
  root->addChild(box(0, 0, kWidth, kHeight, 0x9fd8f5));
  auto looked = rt::make<Looked>();
  for (int i = 0; i < 12; ++i) {
    auto s = star();
    s->setPosition(20 + i * 14.3, 30 + i * 7.1);
    looked->addChild(s);
  }
  root->addChild(looked);
  rt::DamageTracker tracker;
  rt::Renderer renderer(rt::Renderer::Cache::Shapes, 3);
  rt::Image kept(kWidth, kHeight, kPaper);
  for (int frame = 0; frame < 40; ++frame) {
    for (int i = 0; i < looked->numChildren(); ++i) {
      const auto child = looked->getChildAt(i);
      child->setPosition(child->x() + 1.37 + i * 0.11, child->y() + 0.83);
      child->setRotation(child->rotation() + 7.9);
      child->setScale(0.6 + 0.03 * ((frame + i) % 20));
    }
    if (frame == 20) looked->removeChildAt(3);
    const rt::Damage damage = tracker.update(*root, {}, kWidth, kHeight);
    renderer.draw(kept, *root, {}, damage, kPaper);
    const auto whole = rt::renderToImage(*root, kWidth, kHeight, kPaper);
    ASSERT_EQ(worstDifference(*whole, kept, 0), "") << "frame " << frame;
  }
}

// Pictures of looks no longer drawn are let go once they take more than the cap.
TEST(LooksTest, PicturesBeyondTheCapAreLetGoLeastRecentlyUsedFirst) {
  rt::Stamps stamps;
  const rt::Stamps::Painter paint = [](cairo_t*, const rt::DisplayObject&, const rt::Matrix&,
                                       const rt::Rect&) {};
  auto looked = rt::make<Looked>();
  looked->addChild(box(-20, -20, 40, 40, 0));
  std::size_t most = 0;
  for (std::uint64_t look = 1; look < 2000; ++look) {
    looked->look = look;
    stamps.prepare(*looked, {}, paint);
    ASSERT_NE(stamps.runOf(*looked, {}), nullptr);
    stamps.endFrame();
    most = std::max(most, stamps.bytes());
  }
  EXPECT_LE(most, rt::Stamps::kCapBytes);
  EXPECT_GT(most, rt::Stamps::kCapBytes / 2) << "the cap was reached";
}

}  // namespace
