/*
 * Checks a soap bubble's picture, the shine star's random choice of shape and its endless tween
 * cycle up to reset. The fixed sequence on the Looks stream has to be set before the star is
 * created, because creation takes the first draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParticleFxStageTest.h"
#include "components/particlefx/ShineStar.h"
#include "components/particlefx/SoapBubble.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"

namespace {

using ShinePiecesTest = ParticleFxStageTest;

// Needs a star that still has its view as first child, so not one already reset.
std::vector<std::string> shownStars(const ShineStar& star) {
  std::vector<std::string> shown;
  const auto view = std::dynamic_pointer_cast<rt::Container>(star.getChildAt(0));
  for (int i = 0; i < ShineStar::STARS; ++i) {
    const auto child = view->getChildByName("star_" + std::to_string(i));
    EXPECT_TRUE(child) << i;
    if (child && child->visible()) shown.push_back(child->name());
  }
  return shown;
}

TEST_F(ShinePiecesTest, ABubbleIsItsPictureAlone) {
  SoapBubble bubble;
  ASSERT_EQ(bubble.numChildren(), 1);
  EXPECT_EQ(bubble.getChildAt(0)->artKey(), "tools.shower_bubble_view");
  EXPECT_DOUBLE_EQ(bubble.getChildAt(0)->scaleX(), 1);
}

TEST_F(ShinePiecesTest, AStarShowsOneOfItsFourPickedEvenly) {
  // The range 0 to 1 falls into four quarters: 0.26 times 4 is 1.04, so star_1, and 0.5, on a
  // boundary, goes to the upper one, star_2.
  const struct {
    double draw;
    const char* shown;
  } cases[] = {{0.0, "star_0"}, {0.26, "star_1"}, {0.5, "star_2"}, {0.999, "star_3"}};
  for (const auto& c : cases) {
    rt::setRandomSequence(rt::RandomStream::Looks, {c.draw});
    const auto star = rt::create<ShineStar>();
    EXPECT_EQ(shownStars(*star), std::vector<std::string>{c.shown}) << c.draw;
  }
}

TEST_F(ShinePiecesTest, AStarShrinksAndTurnsThenGrowsAndTurnsForEverUntilReset) {
  // The star's pick, then two turns per cycle: 90° and 180°, then 270° and 36°.
  rt::setRandomSequence(rt::RandomStream::Looks, {0.0, 0.25, 0.5, 0.75, 0.1});
  const auto star = rt::create<ShineStar>();
  layer(Displayer::CHARACTER_LAYER)->addChild(star);
  star->setPosition(120, 80);
  struct Step {
    double at, scale, rotation;
  };
  // A draw times 360 is the angle itself, not a turn added on: 0.1 after 270 gives 36, not 306.
  const Step steps[] = {{3, 0.4, 90}, {6, 1, 180}, {9, 0.4, 270}, {12, 1, 36}};
  const double start = host->time();
  for (const auto& s : steps) {
    // The small margin keeps rounding in the summed frame times from costing an extra frame,
    // already inside the next tween.
    while (host->time() - start < s.at - 1e-9)
      frames(1);
    EXPECT_NEAR(star->scaleX(), s.scale, 1e-6) << s.at;
    EXPECT_NEAR(star->rotation(), s.rotation, 1e-6) << s.at;
  }
  frames(30);
  star->reset();
  // Read after reset, so that equality 240 frames later shows nothing still scales the star.
  const double scale = star->scaleX();
  frames(240);
  EXPECT_EQ(star->numChildren(), 0);
  EXPECT_DOUBLE_EQ(star->scaleX(), scale);
  EXPECT_FALSE(rt::tween::isTweening(star));
  EXPECT_EQ(star->parent(), layer(Displayer::CHARACTER_LAYER).get());
  EXPECT_DOUBLE_EQ(star->x(), 120);
}

}  // namespace
