/*
 * Puts a small scene through moves, a turn, a repaint, tinting, fading and a change of children,
 * drawing it after each step. One renderer that caches shapes lives through all the steps, so
 * pictures kept from earlier frames meet the next change. Each frame is compared with the same
 * scene drawn from scratch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestShapes.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/render/Renderer.h"

namespace {

// Frame after frame, a caching renderer must show exactly what a fresh one shows.
TEST(ShapeCacheTest, CachedFramesMatchFreshlyDrawnOnesThroughChanges) {
  auto root = rt::make<rt::Container>();
  auto ring = rt::make<rt::Shape>();
  auto& path = ring->addPath().circle(0, 0, 12);
  path.fill = rt::Paint::solid(0xffd23f);
  path.stroke = {rt::Paint::solid(0x4a3428), 3, rt::LineCap::Round, rt::LineJoin::Round};
  ring->setPosition(20.25, 20.5);
  ring->setRotation(10);
  root->addChild(ring);
  root->addChild(box(30, 30, 8, 8, 0x3d8fd6));

  const std::function<void()> steps[] = {
      [] {},
      [] {},
      [] {},
      [&] { ring->setX(ring->x() + 3); },  // a whole-pixel move reuses the picture
      [&] { ring->setX(ring->x() + 0.5); },
      [] {},
      [&] { ring->setRotation(40); },
      [] {},
      [&] {
        ring->clearPaths(), ring->addPath().rect(-5, -5, 10, 10).fill = rt::Paint::solid(0xe0457b);
      },
      [] {},
      [&] { ring->setTint(0xffffff, 0.5); },
      [] {},
      [&] { ring->setAlpha(0.4); },
      [&] {
        root->removeChild(ring);
        root->addChildAt(box(0, 0, 20, 20, 0x9ed36a), 0);
      },
      [] {},
  };
  // Made once, outside the loop: a new renderer for each step would hold nothing from the frame
  // before, and the comparison would no longer test reuse.
  rt::Renderer cached(rt::Renderer::Cache::Shapes);
  int frame = 0;
  for (const auto& step : steps) {
    step();
    rt::Image shown(48, 48, 0xffffffff);
    cached.draw(shown, *root, {});
    const auto fresh = rt::renderToImage(*root, 48, 48, 0xffffffff);
    // Pixels must be equal with no tolerance, even after the half-pixel move.
    EXPECT_EQ(shown.pixels, fresh->pixels) << "frame " << frame;
    ++frame;
  }
}

}  // namespace
