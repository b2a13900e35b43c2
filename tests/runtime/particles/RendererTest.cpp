/*
 * Checks that a renderer shows an emitter's particles as its own children and keeps them in step:
 * placed and coloured at the start, moved on updates, and taken off at death, at a stop or when
 * the emitter leaves. The fixture joins one emitter to a renderer inside a layer. Its two
 * particles are alike and lie on the same spot, so either can be checked for position, while drawn
 * pixels show both blended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "ParticleFixture.h"
#include "runtime/display/Container.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/ColorInit.h"
#include "runtime/particles/ImageClasses.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/ParticleRenderer.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/render/RenderToImage.h"

namespace {

// Starting is left to the tests, so they can set the position or add initializers before any
// particle is made.
class Shown : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    emitter->setCounter(std::make_shared<rt::Burst>(2));
    emitter->addInitializer(std::make_shared<rt::Lifetime>(1));
    emitter->addInitializer(std::make_shared<rt::ImageClasses>(
        std::vector<rt::WeightedClass>{{"fx.gray_star", 1}}, countingFactory()));
    emitter->addInitializer(std::make_shared<rt::ScaleInit>(0.5));
    emitter->addInitializer(std::make_shared<rt::AlphaInit>(0.8));
    emitter->addInitializer(std::make_shared<rt::AngularVelocityInit>(std::numbers::pi));
    emitter->addInitializer(std::make_shared<rt::RangeInit<&rt::Particle::vx>>(100));
    emitter->addInitializer(std::make_shared<rt::ColorInit>(0x80FFFFFF, 0x80FFFFFF));
    emitter->addAction(std::make_shared<rt::Age>());
    emitter->addAction(std::make_shared<rt::Move>());
    emitter->addAction(std::make_shared<rt::Spin>());
    layer->addChild(renderer);
    renderer->addEmitter(emitter);
  }

  std::shared_ptr<rt::Container> layer = rt::make<rt::Container>();
  std::shared_ptr<rt::ParticleRenderer> renderer = rt::make<rt::ParticleRenderer>();
  std::shared_ptr<rt::Emitter> emitter = std::make_shared<rt::Emitter>();
};

TEST_F(Shown, EachLiveParticleIsAChildAtItsPlace) {
  emitter->setPosition(30, 40);
  emitter->start();
  ASSERT_EQ(renderer->numChildren(), 2);
  const auto image = renderer->getChildAt(0);
  EXPECT_EQ(image->x(), 30);
  EXPECT_EQ(image->scaleX(), 0.5);
  // The particle's own alpha of 0.8 is multiplied by the colour's, 0x80 of 0xFF, giving about 0.4.
  EXPECT_DOUBLE_EQ(image->alpha(), 0.8 * 128 / 255);

  emitter->update(0.5);
  // x = 30 + 100 · 0.5, and π a second for half a second is a quarter turn. The image fetched
  // before the update is checked, so the renderer must move it in place.
  EXPECT_EQ(image->x(), 80);
  EXPECT_EQ(image->y(), 40);
  EXPECT_DOUBLE_EQ(image->rotation(), 90) << "radians a second shown as degrees";
}

TEST_F(Shown, ParticleColourIsMultipliedIntoItsImage) {
  const std::uint32_t colours[] = {0xFF00FF80, 0x80FF4000};
  emitter->setPosition(32, 32);
  for (const std::uint32_t argb : colours) {
    // Added after the fixture's white, so it decides.
    auto colour = std::make_shared<rt::ColorInit>(argb, argb);
    emitter->addInitializer(colour);
    emitter->start();
    const auto picture = rt::renderToImage(*layer, 64, 64, 0xFF000000);
    // Both white particles lie on one spot over black: 1 − (1 − a)² of their colour shows.
    const double a = 0.8 * static_cast<double>(argb >> 24) / 255, cover = 1 - (1 - a) * (1 - a);
    // Goes through blue, green and red. For 0xFF00FF80, a is 0.8 and cover 1 − 0.2² = 0.96, so
    // green should be near 245 and blue near 123; the margin of 2 allows for rounding.
    for (int shift = 0; shift < 24; shift += 8) {
      const double channel = (argb >> shift) & 0xFF;
      EXPECT_NEAR(static_cast<double>((picture->at(32, 32) >> shift) & 0xFF), channel * cover, 2)
          << std::hex << argb << " channel at bit " << std::dec << shift;
    }
    // Left alive, these particles would lie on the same spot as the next pair and spoil its blend.
    emitter->stop();
    emitter->removeInitializer(colour);
  }
}

TEST_F(Shown, DeadAndStoppedParticlesLeaveTheRenderer) {
  emitter->start();
  emitter->update(0.5);
  // The second pair is half a second younger, so the next update ends only the first pair, which
  // holds the lower child places.
  emitter->start();
  ASSERT_EQ(renderer->numChildren(), 4);
  const auto older = renderer->getChildAt(0);
  emitter->update(0.5);
  EXPECT_EQ(renderer->numChildren(), 2);
  EXPECT_EQ(older->parent(), nullptr);
  emitter->stop();
  EXPECT_EQ(renderer->numChildren(), 0);
}

TEST_F(Shown, MovingTheEmitterToAnotherRendererTakesItsParticles) {
  emitter->start();
  auto other = rt::make<rt::ParticleRenderer>();
  // An emitter is shown by one renderer at a time, so adding it here also takes it off the first.
  other->addEmitter(emitter);
  EXPECT_EQ(renderer->numChildren(), 0);
  EXPECT_TRUE(renderer->emitters().empty());
  EXPECT_EQ(other->numChildren(), 2);
  other->removeEmitter(emitter);
  other->removeEmitter(emitter);
  EXPECT_EQ(other->numChildren(), 0);
  // The emitter runs on without a renderer, and at half their life both particles are still there.
  emitter->update(0.5);
  EXPECT_EQ(emitter->particles().size(), 2u);
}

TEST_F(Shown, MaskedRendererDrawsItsParticles) {
  auto window = rt::make<rt::Shape>();
  window->addPath().rect(0, 0, 20, 64).fill = rt::Paint::solid(0xFFFFFF);
  renderer->setMask(window);
  emitter->setPosition(10, 10);
  emitter->start();
  // Moves the particles from x = 10, inside the window, to 35. At half scale the squares reach
  // from 30 to 40, clear of the window's edge at 20.
  emitter->update(0.25);
  const auto picture = rt::renderToImage(*layer, 64, 64, 0xFF000000);
  // Both particles sit at (35, 10), outside the mask, so nothing shows until it is lifted.
  EXPECT_EQ(picture->at(35, 10), 0xFF000000u);
  renderer->setMask(nullptr);
  const auto unmasked = rt::renderToImage(*layer, 64, 64, 0xFF000000);
  // Two translucent white squares over black: 1 − (1 − a)², a = 0.8 · 128/255.
  const double a = 0.8 * 128 / 255, expected = 255 * (1 - (1 - a) * (1 - a));
  // With a near 0.4 this expects about 164 of 255.
  EXPECT_NEAR(static_cast<double>(unmasked->at(35, 10) & 0xFF), expected, 2);
}

}  // namespace
