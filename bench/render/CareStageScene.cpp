/*
 * Builds a repeatable synthetic stage and moves it frame by frame for the render benchmarks. The
 * constructor fills four layers over a painted background and also keeps the pet shapes and sparks
 * in two lists that share ownership with the tree. step and nudge change those objects in place
 * through the lists, so the next draw of the root sees the motion without any rebuilding.
 */
#include "CareStageScene.h"

#include <cmath>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace {

const std::uint32_t kPalette[] = {0xfff4dc, 0x9fd8f5, 0x9ed36a, 0xffd23f, 0xff7f6e,
                                  0xe0457b, 0xb79ced, 0x3d8fd6, 0xa0683c, 0xf4fbff};

std::shared_ptr<const rt::Image> backgroundPicture(int width, int height) {
  auto image = std::make_shared<rt::Image>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // For height 768 the sky covers rows 0 to 511 and its blue rises from 150 to 216, which
      // stays within one byte.
      const auto sky = static_cast<std::uint32_t>(150 + 100 * y / height);
      // Ranges from 0 to 39, so the green below peaks at 0x80 + 39 = 167 and cannot carry into the
      // red byte.
      const auto grass = static_cast<std::uint32_t>((x / 7 + y / 5) % 40);
      image->at(x, y) = y < height * 2 / 3 ? 0xff000000 | (0x9f << 16) | (0xd8 << 8) | sky
                                           : 0xff000000 | ((0x80 + grass) << 8) | 0x50;
    }
  return image;
}

// Half of everything is turned, scaled or faded, in turn.
void vary(rt::DisplayObject& o, std::mt19937& random, int index) {
  // Remainders 3 to 5 leave the object plain and draw no random number, so changing a case shifts
  // every later random value in the scene.
  switch (index % 6) {
    case 0:
      o.setRotation(std::uniform_real_distribution<double>(-180, 180)(random));
      break;
    case 1:
      o.setScale(std::uniform_real_distribution<double>(0.5, 1.6)(random));
      break;
    case 2:
      o.setAlpha(std::uniform_real_distribution<double>(0.3, 0.9)(random));
      break;
    default:
      break;
  }
}

std::shared_ptr<rt::Shape> blob(std::mt19937& random, int index) {
  const double size = std::uniform_real_distribution<double>(10, 80)(random);
  auto shape = rt::make<rt::Shape>();
  // Both forms are centred on the origin, so a later rotation or scale acts about the middle of
  // the shape.
  auto& path = index % 2 ? shape->addPath().rect(-size / 2, -size / 2, size, size, size / 5)
                         : shape->addPath().circle(0, 0, size / 2);
  path.fill = rt::Paint::solid(kPalette[index % 10]);
  path.stroke = {rt::Paint::solid(0x4a3428), 3, rt::LineCap::Round, rt::LineJoin::Round};
  return shape;
}

}  // namespace

CareStageScene::CareStageScene(int width, int height)
    : root_(rt::make<rt::Container>()), width_(width), height_(height) {
  // The fixed seed gives the same scene on each run with the same standard library, which keeps
  // timings comparable.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, width), y(0, height);
  root_->addChild(rt::make<rt::Bitmap>(backgroundPicture(width, height)));
  auto decor = rt::make<rt::Container>();
  auto pets = rt::make<rt::Container>();
  auto labels = rt::make<rt::Container>();
  auto effects = rt::make<rt::Container>();
  for (int i = 0; i < 300; ++i) {
    auto shape = blob(random, i);
    shape->setPosition(x(random), y(random));
    vary(*shape, random, i);
    (i % 3 == 0 ? pets : decor)->addChild(shape);
    // Every third shape is a pet part, 100 of the 300. Their indices leave remainder 0 or 3 in
    // vary, so half start rotated and none is scaled or faded.
    if (i % 3 == 0) moving_.push_back(shape);
  }
  for (int i = 0; i < 20; ++i) {
    auto text = rt::make<rt::Text>("Level " + std::to_string(i + 1), 18 + i % 4 * 6, 0x4a3428,
                                   i % 2 == 0, static_cast<rt::TextAlign>(i % 3));
    text->setPosition(x(random), y(random));
    vary(*text, random, i);
    labels->addChild(text);
  }
  for (int i = 0; i < 100; ++i) {
    auto spark = rt::make<rt::Shape>();
    spark->addPath().circle(0, 0, 3 + i % 4).fill = rt::Paint::solid(kPalette[i % 10], 0.8);
    spark->setPosition(x(random), y(random));
    vary(*spark, random, i);
    effects->addChild(spark);
    particles_.push_back(spark);
  }
  // The order of adding sets the stacking: effects lie over labels, labels over pets, pets over
  // decor.
  root_->addChild(decor);
  root_->addChild(pets);
  root_->addChild(labels);
  root_->addChild(effects);
}

void CareStageScene::step() {
  ++frame_;
  for (std::size_t i = 0; i < moving_.size(); ++i)
    moving_[i]->setRotation(moving_[i]->rotation() + (i % 2 ? 2 : -2));
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    auto& p = *particles_[i];
    // Falls 1.5, 2.5 or 3.5 units a frame and wraps to the top: at height 768, 767 + 2.5 becomes
    // 1.5.
    p.setY(std::fmod(p.y() + 1.5 + static_cast<double>(i % 3), height_));
    // The index shifts the phase so sparks sway out of step. x needs no wrapping, since the summed
    // sine swings back and forth within a bounded distance.
    p.setX(p.x() + std::sin(frame_ * 0.1 + static_cast<double>(i)));
  }
  (void)width_;
}

void CareStageScene::nudge() {
  ++frame_;
  // Relies on the constructor having filled the list, as front needs at least one element.
  auto& p = *particles_.front();
  p.setY(std::fmod(p.y() + 1.5, height_));
}
