#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Golden.h"
#include "TestShapes.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/detail/SubtreePictures.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr std::uint32_t kPaper = 0xfffff4dc;

// The worst channel difference between two pictures and how many pixels differ by more than
// `tolerance`.
struct Difference {
  int worst = 0;
  int over = 0;
};

Difference compare(const rt::Image& a, const rt::Image& b, int tolerance) {
  Difference d;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const int c = channelDifference(a.at(x, y), b.at(x, y));
      d.worst = std::max(d.worst, c);
      d.over += c > tolerance ? 1 : 0;
    }
  return d;
}

std::string describe(const Difference& d) {
  std::ostringstream out;
  out << "worst channel " << d.worst << ", " << d.over << " pixels over";
  return out.str();
}

struct Scene {
  std::shared_ptr<rt::Container> root = rt::make<rt::Container>();
  std::shared_ptr<rt::Container> card = rt::make<rt::Container>();
  std::shared_ptr<rt::Container> faded = rt::make<rt::Container>();
  std::shared_ptr<rt::Shape> spot = disc(0, 0, 9, 0xe0457b);

  Scene() {
    root->addChild(box(0, 0, kWidth, kHeight, 0x9fd8f5));
    auto back = rt::make<rt::Shape>();
    auto& outline = back->addPath().rect(-30, -20, 60, 40, 8);
    outline.fill = rt::Paint::solid(0xffd23f);
    outline.stroke = {rt::Paint::solid(0x4a3428), 3, rt::LineCap::Round, rt::LineJoin::Round};
    card->addChild(back);
    card->addChild(spot);
    auto label = rt::make<rt::Text>("Moss", 15, 0x4a3428, true, rt::TextAlign::Center);
    label->setPosition(0, 4);
    card->addChild(label);
    card->setPosition(50, 40);
    card->setRotation(12);
    root->addChild(card);
    faded->addChild(box(-15, -15, 30, 30, 0x3d8fd6));
    faded->addChild(disc(10, 10, 14, 0x9ed36a));
    faded->setAlpha(0.6);
    faded->setPosition(110, 80);
    root->addChild(faded);
  }
};

rt::Image drawn(rt::Renderer& renderer, const rt::DisplayObject& root) {
  rt::Image image(kWidth, kHeight, rt::premultiplied(kPaper));
  renderer.draw(image, root, {});
  return image;
}

// Frame after frame, subtrees composited from their pictures show what a fresh drawing shows,
// up to the rounding of blending a picture rather than each of its parts.
TEST(SubtreePicturesTest, WholePixelFramesMatchFreshlyDrawnOnes) {
  rt::installCairoTextMeasurer();
  Scene s;
  const std::function<void()> steps[] = {
      [] {},
      [] {},
      [&] { s.card->setX(s.card->x() + 3); },
      [&] { s.card->setPosition(s.card->x() - 7, s.card->y() + 2); },
      [&] { s.faded->setX(s.faded->x() - 5); },
      [&] { s.faded->setAlpha(0.3); },  // a fade is laid on the picture, not drawn into it
      [&] { s.spot->setX(6); },         // a change inside makes a new picture
      [] {},
      [&] { s.card->setX(s.card->x() + 1); },
      [&] { s.card->setTint(0xffffff, 0.5); },
      [] {},
      [&] { s.card->setRotation(40); },
      [] {},
      [&] { s.card->removeChild(s.spot); },
      [] {},
      [&] { s.card->setScale(1.3); },
      [] {},
  };
  rt::Renderer renderer(rt::Renderer::Cache::Pictures, 3);
  int frame = 0;
  for (const auto& step : steps) {
    step();
    const auto fresh = rt::renderToImage(*s.root, kWidth, kHeight, kPaper);
    const Difference d = compare(drawn(renderer, *s.root), *fresh, 2);
    EXPECT_EQ(d.over, 0) << "frame " << frame << ": " << describe(d);
    ++frame;
  }
}

// A subtree faster than a pixel a frame lands on whole pixels: what shows is the subtree drawn
// where its picture was, moved by whole pixels.
TEST(SubtreePicturesTest, FastMovesLandOnWholePixels) {
  rt::installCairoTextMeasurer();
  Scene s;
  rt::Renderer renderer(rt::Renderer::Cache::Pictures);
  drawn(renderer, *s.root);
  drawn(renderer, *s.root);  // the card's picture is made here, at x = 50
  for (int frame = 1; frame <= 6; ++frame) {
    s.card->setX(50 + 1.35 * frame);
    const rt::Image shown = drawn(renderer, *s.root);
    const double x = s.card->x();
    s.card->setX(50 + std::round(1.35 * frame));
    const auto snapped = rt::renderToImage(*s.root, kWidth, kHeight, kPaper);
    s.card->setX(x);
    const Difference d = compare(shown, *snapped, 2);
    EXPECT_EQ(d.over, 0) << "frame " << frame << ": " << describe(d);
  }
}

// Every channel of a pixel lies between its values in the pictures given, but for `slack`.
int outsideOf(const rt::Image& shown, const std::vector<std::shared_ptr<rt::Image>>& bounds,
              int slack) {
  int outside = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      for (int shift = 0; shift < 32; shift += 8) {
        int low = 255, high = 0;
        for (const auto& b : bounds) {
          const int v = static_cast<int>((b->at(x, y) >> shift) & 0xFF);
          low = std::min(low, v), high = std::max(high, v);
        }
        const int v = static_cast<int>((shown.at(x, y) >> shift) & 0xFF);
        if (v < low - slack || v > high + slack) {
          ++outside;
          break;
        }
      }
  return outside;
}

// A slow glide is sampled between pixels: each pixel is a blend of the card's picture at the
// whole pixels around where the card is, so it moves smoothly instead of stepping.
TEST(SubtreePicturesTest, SlowGlidesLandBetweenPixels) {
  rt::installCairoTextMeasurer();
  Scene s;
  rt::Renderer renderer(rt::Renderer::Cache::Pictures);
  drawn(renderer, *s.root);
  drawn(renderer, *s.root);  // the card's picture is made here, at (50, 40)
  for (int frame = 1; frame <= 8; ++frame) {
    const double dx = 0.3 * frame, dy = 0.15 * frame;
    s.card->setPosition(50 + dx, 40 + dy);
    const rt::Image shown = drawn(renderer, *s.root);
    std::vector<std::shared_ptr<rt::Image>> around;
    for (const double x : {std::floor(dx), std::ceil(dx)})
      for (const double y : {std::floor(dy), std::ceil(dy)}) {
        s.card->setPosition(50 + x, 40 + y);
        around.push_back(rt::renderToImage(*s.root, kWidth, kHeight, kPaper));
      }
    s.card->setPosition(50 + dx, 40 + dy);
    EXPECT_EQ(outsideOf(shown, around, 2), 0) << "frame " << frame;
    EXPECT_GT(compare(shown, *around.front(), 2).over, 0)
        << "frame " << frame << " was left on a whole pixel";
  }
}

// A subtree too large to keep whole, like a long map, keeps the part around the screen and is
// drawn again once a pan leaves that part behind.
TEST(SubtreePicturesTest, PannedSubtreesTooLargeToKeepWholeShowTheirPartOnScreen) {
  auto root = rt::make<rt::Container>();
  root->addChild(box(0, 0, kWidth, kHeight, 0x9fd8f5));
  auto strip = rt::make<rt::Container>();
  for (int i = 0; i < 300; ++i)
    strip->addChild(disc(30 + 200.0 * i, 40 + (i % 3) * 25, 18 + i % 4 * 6, 0xe0457b + i * 97));
  root->addChild(strip);
  rt::Renderer renderer(rt::Renderer::Cache::Pictures, 2);
  for (int frame = 0; frame < 40; ++frame) {
    strip->setX(-37.0 * frame);
    const auto fresh = rt::renderToImage(*root, kWidth, kHeight, kPaper);
    // Outlines tens of thousands of pixels from their origin round a little differently when
    // drawn into a picture: a few edge pixels by a few levels.
    const rt::Image shown = drawn(renderer, *root);
    const Difference d = compare(shown, *fresh, 8);
    EXPECT_EQ(d.over, 0) << "frame " << frame << ": " << describe(d);
    EXPECT_LE(compare(shown, *fresh, 2).over, 12) << "frame " << frame;
  }
}

// Pictures are drawn whole before the bands start and composited by every band alike.
TEST(SubtreePicturesTest, CompositedFramesAreTheSameOnAnyThreadCount) {
  rt::installCairoTextMeasurer();
  Scene one, many;
  rt::Renderer alone(rt::Renderer::Cache::Pictures, 1);
  rt::Renderer shared(rt::Renderer::Cache::Pictures, 5);
  for (int frame = 0; frame < 10; ++frame) {
    for (Scene* s : {&one, &many}) {
      s->card->setPosition(50 + (frame < 5 ? 0.3 : 2.6) * frame, 40 + 0.7 * frame);
      s->faded->setAlpha(0.6 - 0.03 * frame);
    }
    EXPECT_EQ(drawn(alone, *one.root).pixels, drawn(shared, *many.root).pixels) << frame;
  }
}

// The pictures never hold more than their room; the least recently drawn make way.
TEST(SubtreePicturesTest, PicturesStayWithinTheirRoomLeastRecentlyDrawnFirstOut) {
  using Offer = rt::SubtreePictures::Offer;
  constexpr std::size_t kPicture = 10 * 10 * 4;
  rt::SubtreePictures pictures(2 * kPicture + kPicture / 2);
  const auto a = box(0, 0, 1, 1, 0), b = box(0, 0, 1, 1, 0), c = box(0, 0, 1, 1, 0);
  const auto picture = [] {
    rt::SubtreePictures::Picture p;
    p.image = rt::Image(10, 10);
    return p;
  };
  const auto frame = [&](std::initializer_list<const rt::Shape*> shapes) {
    std::vector<Offer> offers;
    for (const rt::Shape* shape : shapes) {
      offers.push_back(pictures.offer(*shape, 7, {0, 0}, kPicture));
      if (offers.back() == Offer::Make) pictures.store(*shape, picture());
    }
    pictures.endFrame();
    EXPECT_LE(pictures.bytes(), pictures.capacity());
    return offers;
  };
  EXPECT_EQ(frame({a.get(), b.get()}), (std::vector{Offer::Draw, Offer::Draw}));
  EXPECT_EQ(frame({a.get(), b.get()}), (std::vector{Offer::Make, Offer::Make}));
  EXPECT_EQ(frame({b.get()}), (std::vector{Offer::Use}));
  EXPECT_EQ(frame({c.get()}), (std::vector{Offer::Draw}));
  EXPECT_EQ(frame({c.get()}), (std::vector{Offer::Make}));  // a, drawn longest ago, goes
  EXPECT_EQ(frame({a.get(), b.get(), c.get()}), (std::vector{Offer::Draw, Offer::Use, Offer::Use}));
  EXPECT_EQ(pictures.bytes(), 2 * kPicture);
}

// A picture larger than all the room is never made, and one of an object that is gone is let
// go.
TEST(SubtreePicturesTest, OversizedPicturesAreNotMadeAndGoneObjectsLetGo) {
  using Offer = rt::SubtreePictures::Offer;
  rt::SubtreePictures pictures(1000);
  const auto big = box(0, 0, 1, 1, 0);
  auto small = box(0, 0, 1, 1, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pictures.offer(*big, 1, {0, 0}, 1001), Offer::Draw);
    if (pictures.offer(*small, 1, {0, 0}, 400) == Offer::Make) {
      rt::SubtreePictures::Picture p;
      p.image = rt::Image(10, 10);
      pictures.store(*small, std::move(p));
    }
    pictures.endFrame();
  }
  EXPECT_EQ(pictures.bytes(), 400u);
  small.reset();
  pictures.endFrame();
  EXPECT_EQ(pictures.bytes(), 0u);
}

}  // namespace
