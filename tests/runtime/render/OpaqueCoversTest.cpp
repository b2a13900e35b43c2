/*
 * Checks which pixel areas opaqueCovers reports as wholly painted over, and that a redraw given a
 * clear colour matches one whose damage was cleared beforehand. One table of scene changes feeds
 * two tests: the first compares the reported rectangles, the second draws each changed scene twice
 * and compares pixels. A third test does both for pictures, which are noted in an OpaqueImages
 * before covers are asked for. Kept buffers start out stale, so a pixel neither cleared nor
 * painted shows up as a difference.
 */
#include "runtime/render/detail/OpaqueCovers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "TestShapes.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int kWidth = 320, kHeight = 256;
// Fully opaque, so the straight colour and the premultiplied pixel are the same number; clearTo
// writes it raw while draw takes it as the clear colour.
constexpr std::uint32_t kWhite = 0xffffffff;
// What a kept frame held before: it must never show where the redraw clears.
constexpr std::uint32_t kStale = 0xff123456;

// Child order matters: the corner box comes first and so gives covers[0], the holder with the
// ground follows, and the disc at index 2 is half faded and must add no cover.
struct Scene {
  std::shared_ptr<rt::Container> root = rt::make<rt::Container>();
  std::shared_ptr<rt::Container> holder = rt::make<rt::Container>();
  std::shared_ptr<rt::Shape> ground = box(0, 0, 200, 100, 0x9ed36a);
  Scene() {
    root->addChild(box(0, 0, 40, 40, 0xe0457b));
    root->addChild(holder);
    holder->addChild(ground);
    holder->setPosition(10.25, 20.5);
    holder->setScale(1.5);
    root->addChild(disc(150, 90, 30, 0x3d8fd6));
    root->getChildAt(2)->setAlpha(0.5);
  }
};

// 10.25 + 1.5 * 200 and 20.5 + 1.5 * 100: the pixels wholly inside.
const rt::PixelRect kInside{11, 21, 299, 149};

// cover is what the ground should give; nullopt means that only the corner box is reported.
struct Case {
  const char* name;
  std::function<void(Scene&)> change;
  std::optional<rt::PixelRect> cover;
};

// Builds the ground's outline again, changed.
void reshape(Scene& s, const std::function<void(rt::Path&)>& change) {
  // Copied out before clearPaths, which empties the list this path comes from.
  rt::Path p = s.ground->paths()[0];
  change(p);
  s.ground->clearPaths();
  s.ground->addPath(std::move(p));
}

const Case kCases[] = {
    {"upright rectangle", [](Scene&) {}, kInside},
    {"on whole pixels",
     [](Scene& s) {
       s.holder->setPosition(10, 20);
       s.holder->setScale(1);
     },
     rt::PixelRect{10, 20, 200, 100}},
    {"flipped",
     [](Scene& s) {
       // Mirrored, the ground runs left from 310.25 by 1.5 * 200 to 10.25, the same span as
       // unflipped, so the same cover is due.
       s.holder->setX(310.25);
       s.holder->setScaleX(-1.5);
     },
     kInside},
    {"tinted", [](Scene& s) { s.ground->setTint(0x4a3428, 0.5); }, kInside},
    {"turned", [](Scene& s) { s.holder->setRotation(30); }, std::nullopt},
    {"skewed", [](Scene& s) { s.holder->setSkewX(10); }, std::nullopt},
    {"faded", [](Scene& s) { s.ground->setAlpha(0.6); }, std::nullopt},
    {"parent faded", [](Scene& s) { s.holder->setAlpha(0.99); }, std::nullopt},
    {"hidden", [](Scene& s) { s.ground->setVisible(false); }, std::nullopt},
    {"translucent paint", [](Scene& s) { reshape(s, [](rt::Path& p) { p.fill.opacity = 0.5; }); },
     std::nullopt},
    {"translucent outline", [](Scene& s) { reshape(s, [](rt::Path& p) { p.opacity = 0.9; }); },
     std::nullopt},
    {"scroll clip", [](Scene& s) { s.holder->setScrollRect(rt::Rect::of(0, 0, 50, 50)); },
     std::nullopt},
    {"masked", [](Scene& s) { s.ground->setMask(disc(60, 60, 40, 0)); }, std::nullopt},
    {"rounded corners",
     [](Scene& s) {
       reshape(s, [](rt::Path& p) {
         // Starts from an empty path, since the old rectangle would otherwise stay in the outline
         // and still fill the corners.
         p = rt::Path();
         p.rect(0, 0, 200, 100, 12).fill = rt::Paint::solid(0x9ed36a);
       });
     },
     std::nullopt},
    {"frame with a hole",
     [](Scene& s) {
       reshape(s, [](rt::Path& p) {
         // Added to the 200 by 100 outline already there; under the even-odd rule this inner
         // rectangle is left unpainted, with a border of 20 on each side.
         p.rect(20, 20, 160, 60);
         p.fillRule = rt::FillRule::EvenOdd;
       });
     },
     std::nullopt},
    {"a gradient",
     [](Scene& s) {
       reshape(s, [](rt::Path& p) {
         auto g = std::make_shared<rt::Gradient>();
         g->stops = {{0, 0x9fd8f5, 1}, {1, 0xe0457b, 1}};
         p.fill = {rt::Paint::Kind::Gradient, 0, 1, g};
       });
     },
     std::nullopt},
};

void clearTo(rt::Image& image, const rt::Damage& damage, std::uint32_t pixel) {
  for (const rt::PixelRect& r : damage.rects)
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        image.at(x, y) = pixel;
}

TEST(OpaqueCoversTest, OnlyFullStrengthUprightRectanglesCoverTheirWholePixels) {
  for (const Case& c : kCases) {
    Scene s;
    c.change(s);
    const auto covers = rt::opaqueCovers(*s.root, {});
    // The corner box always covers; the ground is the one in question.
    ASSERT_GE(covers.size(), 1u) << c.name;
    EXPECT_EQ(covers[0], (rt::PixelRect{0, 0, 40, 40})) << c.name;
    if (c.cover) {
      // Exactly two also shows that the faded disc was not counted. The assertion has to stop the
      // test here, as covers[1] is read next.
      ASSERT_EQ(covers.size(), 2u) << c.name;
      EXPECT_EQ(covers[1], *c.cover) << c.name;
    } else {
      EXPECT_EQ(covers.size(), 1u) << c.name;
    }
  }
}

TEST(OpaqueCoversTest, ARedrawThatSkipsTheClearUnderCoversGivesThePixelsOfAClearedOne) {
  const rt::Damage damages[] = {
      rt::Damage::all(kWidth, kHeight),
      // Tiles that end inside the ground, cross its edges and miss it.
      {{{0, 0, 64, 64}, {64, 0, 256, 128}, {0, 192, 320, 64}}, false, kWidth, kHeight},
  };
  for (const Case& c : kCases)
    for (const rt::Damage& damage : damages) {
      Scene s;
      c.change(s);
      rt::Image cleared(kWidth, kHeight, kStale), kept(kWidth, kHeight, kStale);
      clearTo(cleared, damage, kWhite);
      rt::Renderer(rt::Renderer::Cache::None, 4).draw(cleared, *s.root, {}, damage);
      // Only this draw is given a clear colour. Where it leaves out the clear, what it paints must
      // replace the stale pixel completely, or the buffers differ; outside the damage both must
      // still be stale.
      rt::Renderer(rt::Renderer::Cache::None, 4).draw(kept, *s.root, {}, damage, kWhite);
      EXPECT_TRUE(cleared.pixels == kept.pixels) << c.name << ", damage " << damage.rects.size();
    }
}

std::shared_ptr<const rt::Image> photo(std::uint32_t corner) {
  auto image = std::make_shared<rt::Image>(60, 40, 0xff3d8fd6);
  for (int x = 0; x < 60; ++x)
    image->at(x, x * 40 / 60) = 0xffffd23f;
  // Written after the diagonal, whose first pixel is also (0, 0) and would overwrite it. The
  // diagonal stays inside the picture: at x = 59, 59 * 40 / 60 is 39, the last row.
  image->at(0, 0) = corner;
  return image;
}

// An opaque picture on whole pixels at its own size covers its pixels; one placed between
// pixels, scaled, faded or with a see-through pixel does not. Either way, redrawn over stale
// pixels it gives the pixels of a cleared redraw.
TEST(OpaqueCoversTest, OpaquePicturesOnWholePixelsCoverTheirPixels) {
  const struct {
    const char* name;
    std::uint32_t corner;
    std::function<void(rt::Bitmap&)> place;
    bool covers;
  } cases[] = {
      {"whole pixels", 0xff000000, [](rt::Bitmap& b) { b.setPosition(30, 50); }, true},
      {"tinted", 0xff000000, [](rt::Bitmap& b) { b.setPosition(30, 50), b.setTint(0, 0.5); }, true},
      {"between pixels", 0xff000000, [](rt::Bitmap& b) { b.setPosition(30.5, 50); }, false},
      {"scaled", 0xff000000, [](rt::Bitmap& b) { b.setPosition(30, 50), b.setScale(2); }, false},
      {"faded", 0xff000000, [](rt::Bitmap& b) { b.setPosition(30, 50), b.setAlpha(0.5); }, false},
      {"see-through pixel", 0x80000000, [](rt::Bitmap& b) { b.setPosition(30, 50); }, false},
  };
  for (const auto& c : cases) {
    auto root = rt::make<rt::Container>();
    auto bitmap = rt::make<rt::Bitmap>(photo(c.corner));
    c.place(*bitmap);
    root->addChild(bitmap);
    root->addChild(disc(60, 60, 20, 0xe0457b));
    rt::OpaqueImages images;
    // Has to come before opaqueCovers, which is handed these notes to tell an opaque picture from
    // one with a see-through pixel.
    images.note(bitmap->image());
    const auto covers = rt::opaqueCovers(*root, {}, &images);
    EXPECT_EQ(covers.size(), c.covers ? 1u : 0u) << c.name;
    if (c.covers && !covers.empty()) {
      EXPECT_EQ(covers[0], (rt::PixelRect{30, 50, 60, 40})) << c.name;
    }
    const rt::Damage damage = rt::Damage::all(kWidth, kHeight);
    // The damage is the whole image, so starting out white stands in for clearTo.
    rt::Image cleared(kWidth, kHeight, kWhite), kept(kWidth, kHeight, kStale);
    rt::Renderer(rt::Renderer::Cache::None, 4).draw(cleared, *root, {}, damage);
    rt::Renderer(rt::Renderer::Cache::None, 4).draw(kept, *root, {}, damage, kWhite);
    EXPECT_TRUE(cleared.pixels == kept.pixels) << c.name;
    // A copy stays inside the picture.
    EXPECT_EQ(kept.at(5, 5), kWhite) << c.name;
    // Both points are paper in each case: the picture starts at (30, 50), and even at double size
    // it ends at (150, 130).
    EXPECT_EQ(kept.at(200, 200), kWhite) << c.name;
  }
}

}  // namespace
