/*
 * Checks the layer stack of the display singleton: its order, clearing, input blocking and the fit
 * of the background layer. Most tests put boxes into layers by id and read back parents, flags,
 * scale and position. The fit runs when something is added to the background layer, so tests that
 * check it put the displayer on a stage first and add the art afterwards. All boxes are 768 high,
 * which makes the expected scale the stage height over 768.
 */
#include <gtest/gtest.h>

#include "GameTest.h"

#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {

class DisplayerTest : public GameTest {
 protected:
  // A layer counts as open only if it and its children both take the mouse; with either flag off
  // it is blocked.
  static bool takesInput(const rt::Container& layer) {
    return layer.mouseEnabled() && layer.mouseChildren();
  }
  // A plain box of the given design width, drawn from x = 0.
  static std::shared_ptr<rt::Shape> box(double width) {
    auto shape = rt::make<rt::Shape>();
    shape->addPath().rect(0, 0, width, 768).fill = rt::Paint::solid(0xffffff);
    return shape;
  }
};

TEST_F(DisplayerTest, ElevenLayersBackToFrontWithTheTutorialLayerDeaf) {
  const auto displayer = Displayer::getInstance();
  const std::vector<std::string> expected = {
      Displayer::BACKGROUND_LAYER, Displayer::MINIGAME_LAYER, Displayer::CHARACTER_LAYER,
      Displayer::MENU_LAYER,       Displayer::BANDAGES_LAYER, Displayer::TOOLS_LAYER,
      Displayer::CONSOLE_LAYER,    Displayer::TUTORIAL_LAYER, Displayer::UI_LAYER,
      Displayer::POPUP_LAYER,      Displayer::CAMERA_LAYER};
  // Asserted first, so that the loop's child indices 0 to 10 are known to exist.
  ASSERT_EQ(displayer->numChildren(), 11);
  for (int i = 0; i < 11; ++i) {
    const auto layer = displayer->getLayer(expected[i]);
    ASSERT_NE(layer, nullptr) << expected[i];
    // The child index is the drawing order, so the list of ids above runs from the back layer to
    // the front one.
    EXPECT_EQ(displayer->getChildAt(i), layer) << expected[i];
    EXPECT_EQ(takesInput(*layer), expected[i] != Displayer::TUTORIAL_LAYER) << expected[i];
  }
  EXPECT_EQ(Displayer::getInstance(), displayer);
}

TEST_F(DisplayerTest, ClearDisplayKeepsTheUiLayerAndHeldObjectsSurvive) {
  const auto displayer = Displayer::getInstance();
  const auto button = box(10);
  const auto onUi = box(10);
  displayer->addChildToLayer(button, Displayer::MENU_LAYER);
  displayer->addChildToLayer(onUi, Displayer::UI_LAYER);
  displayer->addChildToLayer(box(10), Displayer::POPUP_LAYER);

  displayer->clearDisplay();
  EXPECT_EQ(displayer->getLayer(Displayer::MENU_LAYER)->numChildren(), 0);
  EXPECT_EQ(displayer->getLayer(Displayer::POPUP_LAYER)->numChildren(), 0);
  // The test still holds the button, so clearing must detach it without destroying it; that is
  // what lets it be added to another layer below.
  EXPECT_EQ(button->parent(), nullptr);
  EXPECT_EQ(onUi->parent(), displayer->getLayer(Displayer::UI_LAYER).get());

  displayer->addChildToLayer(button, Displayer::TOOLS_LAYER);
  EXPECT_EQ(button->parent(), displayer->getLayer(Displayer::TOOLS_LAYER).get());

  // The UI layer is spared only by clearDisplay; naming it in clearLayer empties it like another
  // layer.
  displayer->clearLayer(Displayer::UI_LAYER);
  EXPECT_EQ(onUi->parent(), nullptr);
}

TEST_F(DisplayerTest, UnknownLayerIdsAreIgnoredExceptWhenBlockingInput) {
  const auto displayer = Displayer::getInstance();
  const auto orphan = box(10);
  displayer->addChildToLayer(orphan, "com.quillfen.components.display.no_layer");
  EXPECT_EQ(orphan->parent(), nullptr);
  EXPECT_EQ(displayer->getLayer("ui_layer"), nullptr);
  displayer->clearLayer("ui_layer");

  // Adding, looking up and clearing do nothing for an unknown id, but here no layer matches the
  // exception, so every layer is blocked.
  displayer->deactivateAllLayersExcept("ui_layer");
  for (const auto& layer : displayer->layers())
    EXPECT_FALSE(takesInput(*layer)) << layer->name();
}

TEST_F(DisplayerTest, BlockingKeepsTheNamedLayerAsItWasAndActivatingOpensAll) {
  const auto displayer = Displayer::getInstance();
  displayer->deactivateAllLayersExcept(Displayer::POPUP_LAYER);
  for (const auto& layer : displayer->layers())
    EXPECT_EQ(takesInput(*layer), layer->name() == Displayer::POPUP_LAYER) << layer->name();

  // This opens the tutorial layer too, although it starts out deaf, so the call does not restore
  // the initial state.
  displayer->activateAllLayers();
  for (const auto& layer : displayer->layers())
    EXPECT_TRUE(takesInput(*layer)) << layer->name();

  displayer->deactivateAllLayersExcept(Displayer::TUTORIAL_LAYER);
  // The tutorial layer came through the previous call open because it was the exception then. This
  // call names another layer, so it must close now.
  displayer->deactivateAllLayersExcept(Displayer::UI_LAYER);
  EXPECT_FALSE(takesInput(*displayer->getLayer(Displayer::TUTORIAL_LAYER)));
}

// The scale is the height over 768, rounded to three decimals: 800 / 768 = 1.04167 gives 1.042 and
// 600 / 768 = 0.78125 gives 0.781. The x then centres the scaled art: (1280 - 1388 * 1.042) / 2 is
// about -83.15, so art wider than the stage hangs over equally on both sides.
TEST_F(DisplayerTest, BackgroundFitRoundsTheHeightScaleAndCentres) {
  struct Case {
    int width, height;
    double artWidth, scale;
  };
  const Case cases[] = {
      {1280, 800, 1388, 1.042},
      {1024, 768, 1388, 1.0},
      {960, 600, 1388, 0.781},
      {2048, 1536, 1024, 2.0},
  };
  for (const auto& c : cases) {
    // The displayer is a singleton, so each case needs a reset to get a new one for its own stage.
    restart();
    auto stage = rt::make<rt::Stage>(c.width, c.height, 132);
    const auto displayer = Displayer::getInstance();
    // This must come before the add, which does the fitting; no screen has been measured here, so
    // the stage is the only source of the size.
    stage->addChild(displayer);
    displayer->addChildToLayer(box(c.artWidth), Displayer::BACKGROUND_LAYER);
    const auto background = displayer->getLayer(Displayer::BACKGROUND_LAYER);
    EXPECT_DOUBLE_EQ(background->scaleX(), c.scale) << c.height;
    EXPECT_DOUBLE_EQ(background->scaleY(), c.scale) << c.height;
    EXPECT_NEAR(background->x(), (c.width - c.artWidth * c.scale) / 2, 1e-9) << c.height;
    EXPECT_EQ(background->y(), 0) << c.height;
  }
}

TEST_F(DisplayerTest, WhatMovesPastTheBackdropNeverShiftsTheScene) {
  auto stage = rt::make<rt::Stage>(2400, 1080, 132);
  const auto displayer = Displayer::getInstance();
  stage->addChild(displayer);
  displayer->addChildToLayer(box(1388), Displayer::BACKGROUND_LAYER);
  const double fittedX = displayer->getLayer(Displayer::BACKGROUND_LAYER)->x();
  const auto carried = box(40);
  // This box spans -300 to -260. Centring on the bounds of all the content would take it in and
  // move the layer sideways.
  carried->setX(-300);
  displayer->addChildToLayer(carried, Displayer::BACKGROUND_LAYER);
  displayer->addChildToLayer(box(10), Displayer::BACKGROUND_LAYER);
  EXPECT_NEAR(displayer->getLayer(Displayer::BACKGROUND_LAYER)->x(), fittedX, 1e-9);

  // A backdrop wider than the scene, reaching as far left of it as right, keeps its centre.
  displayer->clearLayer(Displayer::BACKGROUND_LAYER);
  const auto wide = box(1788);
  // The box now spans -200 to 1588, whose middle is 694, the same as that of a box from 0 to 1388.
  // Hence the same x is expected.
  wide->setX(-200);
  displayer->addChildToLayer(wide, Displayer::BACKGROUND_LAYER);
  EXPECT_NEAR(displayer->getLayer(Displayer::BACKGROUND_LAYER)->x(), fittedX, 1e-9);
}

TEST_F(DisplayerTest, PortraitStageFitsLikeLandscape) {
  // The longer side is taken as the width, so 800 by 1280 must give the numbers of a 1280 by 800
  // stage.
  auto stage = rt::make<rt::Stage>(800, 1280, 132);
  const auto displayer = Displayer::getInstance();
  stage->addChild(displayer);
  displayer->addChildToLayer(box(1388), Displayer::BACKGROUND_LAYER);
  const auto background = displayer->getLayer(Displayer::BACKGROUND_LAYER);
  EXPECT_DOUBLE_EQ(background->scaleX(), 1.042);
  EXPECT_NEAR(background->x(), (1280 - 1388 * 1.042) / 2, 1e-9);
}

TEST_F(DisplayerTest, CommonScaleGoesOnEveryLayerAndKeepsTheBackgroundOffset) {
  auto stage = rt::make<rt::Stage>(1280, 800, 132);
  AppData::getInstance()->measureScreen(1280, 800);
  const auto displayer = Displayer::getInstance();
  stage->addChild(displayer);
  displayer->addChildToLayer(box(1388), Displayer::BACKGROUND_LAYER);
  const double fittedX = displayer->getLayer(Displayer::BACKGROUND_LAYER)->x();

  // The common scale is the unrounded 800 / 768, which replaces the background's own 1.042 as
  // well, while the x from the fit stays.
  displayer->resize();
  for (const auto& layer : displayer->layers()) {
    EXPECT_DOUBLE_EQ(layer->scaleX(), 800.0 / 768) << layer->name();
    EXPECT_DOUBLE_EQ(layer->scaleY(), 800.0 / 768) << layer->name();
  }
  EXPECT_DOUBLE_EQ(displayer->getLayer(Displayer::BACKGROUND_LAYER)->x(), fittedX);
  EXPECT_EQ(displayer->getLayer(Displayer::UI_LAYER)->x(), 0);

  // The next add refits by the content alone.
  displayer->addChildToLayer(box(10), Displayer::BACKGROUND_LAYER);
  // The scale is back at 1.042 and not multiplied onto the common scale, so the layer's current
  // scale must not enter the fit.
  EXPECT_DOUBLE_EQ(displayer->getLayer(Displayer::BACKGROUND_LAYER)->scaleX(), 1.042);
  EXPECT_NEAR(displayer->getLayer(Displayer::BACKGROUND_LAYER)->x(), fittedX, 1e-9);
}

TEST_F(DisplayerTest, FitWithoutAStageChangesNothingUntilAScreenWasSeen) {
  const auto displayer = Displayer::getInstance();
  // With neither a stage nor a measured screen there is no size to fit to, so the layer must keep
  // scale 1 and x 0. A size taken as zero would show up here as a scale of 0.
  displayer->addChildToLayer(box(1388), Displayer::BACKGROUND_LAYER);
  const auto background = displayer->getLayer(Displayer::BACKGROUND_LAYER);
  EXPECT_EQ(background->scaleX(), 1);
  EXPECT_EQ(background->x(), 0);
}

}  // namespace
