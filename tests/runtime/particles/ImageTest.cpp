/*
 * Tests where particles get their images and colours. ImageClasses picks a class by weight and
 * takes an image from a pool, which can be filled ahead, makes more when a class runs out and gets
 * images back when particles die or the emitter stops. The fixture's made list grows with each
 * image its factory builds, which tells new images from reused ones. The pool also gives each
 * image a look number, by which images that can be drawn from one picture are known.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ParticleFixture.h"
#include "runtime/art/ArtClass.h"
#include "runtime/display/Clip.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/ColorInit.h"
#include "runtime/particles/ImageClasses.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/detail/ImagePool.h"

namespace {

using ImageTest = ParticleTest;

const std::vector<rt::WeightedClass> kStars = {
    {"fx.orange_star", 1}, {"fx.blue_star", 1}, {"fx.yellow_star", 2}};

TEST_F(ImageTest, PrefillSharesTheCountByWeight) {
  rt::ImageClasses images(kStars, countingFactory(), 70);
  EXPECT_EQ(made.size(), 70u);
  // The exact shares are 17.5, 17.5 and 35. Rounding the halves alike would make 69 or 71 images,
  // so one goes down and the other up.
  EXPECT_EQ(images.pool().spares(0), 17u);
  EXPECT_EQ(images.pool().spares(1), 18u);
  EXPECT_EQ(images.pool().spares(2), 35u);
}

TEST_F(ImageTest, ClassesArePickedByWeight) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(5));
  e->addInitializer(std::make_shared<rt::ImageClasses>(kStars, countingFactory()));
  // Weights 1, 1, 2 split [0, 1) at a quarter and a half.
  randoms({0, 0.2499, 0.25, 0.4999, 0.5});
  e->start();
  // A draw right on a boundary belongs to the class above it: 0.25 gives blue and 0.5 yellow.
  const char* expected[] = {"fx.orange_star", "fx.orange_star", "fx.blue_star", "fx.blue_star",
                            "fx.yellow_star"};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(e->particles()[i].image->name(), expected[i]) << i;
}

TEST_F(ImageTest, DeadParticlesHandTheirImagesOn) {
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(20));
  e->addInitializer(std::make_shared<rt::Lifetime>(0.5));
  e->addInitializer(std::make_shared<rt::ImageClasses>(
      std::vector<rt::WeightedClass>{{"fx.gray_star", 1}}, countingFactory(), 10));
  e->addAction(std::make_shared<rt::Age>());
  e->start();
  EXPECT_EQ(made.size(), 20u) << "ten spares, ten new";
  const rt::DisplayObject* first = e->particles().front().image.get();
  // All twenty lives end here, so the second start can be served from returned images alone.
  e->update(0.5);
  e->start();
  EXPECT_EQ(made.size(), 20u);
  bool reused = false;
  for (const auto& p : e->particles())
    reused = reused || p.image.get() == first;
  EXPECT_TRUE(reused);
  e->stop();
  e->start();
  EXPECT_EQ(made.size(), 20u) << "stop hands the images back too";
}

TEST_F(ImageTest, ColourUsesOneRatioForAllChannels) {
  // Halfway is 127.5 in each channel, rounded up to 128, which is 0x80.
  EXPECT_EQ(rt::ColorInit::between(0x00000000, 0xFFFFFFFF, 0.5), 0x80808080u);
  // Alpha falls from 255 by a quarter to 191.25, which is 0xBF; green is full at both ends and
  // stays.
  EXPECT_EQ(rt::ColorInit::between(0xFF00FF00, 0x0000FF00, 0.25), 0xBF00FF00u);
  EXPECT_EQ(rt::ColorInit::between(0x11223344, 0xFFFFFFFF, 0), 0x11223344u);
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(1));
  e->addInitializer(std::make_shared<rt::ColorInit>(0xFFFF0000, 0x800000FF));
  randoms({0.5});
  e->start();
  // The one draw of 0.5 serves all channels: alpha lies midway between 255 and 128 at 191.5,
  // rounded to 0xC0, while red and blue meet at 0x80.
  EXPECT_EQ(e->particles().front().color, 0xC0800080u);
}

}  // namespace

namespace {

TEST_F(ImageTest, ArtClassesMakeTheirOwnImages) {
  auto blueprint = rt::make<rt::Clip>();
  blueprint->addChild(rt::make<rt::Shape>());
  const auto star = std::make_shared<const rt::ArtClass>("OrangeStarParticle", blueprint);
  rt::ImageClasses images({{star, 1}}, 3);
  ASSERT_EQ(images.pool().spares(0), 3u);
  auto e = std::make_shared<rt::Emitter>();
  e->setCounter(std::make_shared<rt::Burst>(1));
  e->addInitializer(std::make_shared<rt::ImageClasses>(std::vector<rt::WeightedArt>{{star, 1}}));
  e->start();
  const auto image = e->particles().front().image;
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->artKey(), "OrangeStarParticle");
  // The particle gets an image of its own; handing out the blueprint would let particles share one
  // display object.
  EXPECT_NE(image, blueprint);
  EXPECT_THROW(rt::ImageClasses({{nullptr, 1}}), std::invalid_argument);
}

// Images of one class share a look only while their insides are as the factory made them: a
// renderer that drew a changed one from its class's picture would show the wrong thing.
TEST_F(ImageTest, ImagesOfAClassShareALookUntilTheirInsidesChange) {
  rt::ImagePool pool({"fx.cloud", "fx.leaf"}, [](const std::string&) {
    auto clip = rt::make<rt::Clip>();
    clip->addChild(rt::make<rt::Shape>());
    clip->addChild(rt::make<rt::Shape>());
    return clip;
  });
  const auto first = pool.take(0), second = pool.take(0), leaf = pool.take(1);
  const std::uint64_t look = pool.lookOf(*first);
  // Zero stands for having no shared look, so a usable look must differ from it.
  EXPECT_NE(look, 0u);
  EXPECT_EQ(pool.lookOf(*second), look);
  EXPECT_NE(pool.lookOf(*leaf), 0u);
  EXPECT_NE(pool.lookOf(*leaf), look);
  EXPECT_EQ(pool.lookOf(*rt::make<rt::Clip>()), 0u) << "not made by the pool";

  first->setPosition(40, 12);
  first->setRotation(30);
  first->setAlpha(0.5);
  EXPECT_EQ(pool.lookOf(*first), look) << "its own transform and alpha are drawn apart";

  auto& clip = static_cast<rt::Clip&>(*second);
  // This image had the shared look a moment ago, so lookOf has to notice changes made after the
  // image was taken.
  clip.getChildAt(1)->setX(3);
  EXPECT_EQ(pool.lookOf(*second), 0u) << "a part moved";
  auto& leafClip = static_cast<rt::Clip&>(*leaf);
  leafClip.removeChildAt(0);
  EXPECT_EQ(pool.lookOf(*leaf), 0u) << "a part removed";
}

}  // namespace
