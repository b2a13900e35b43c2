/*
 * Drives the game through its harness to the cover and checks where the buttons sit, how a press
 * plays out, which windows open and how the music carries across screens. The placement test
 * builds a harness for each screen shape, while the others use the fixture's. Presses go through
 * the game's own timing, so the tests wait for reports and window movements before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "data/AppData.h"
#include "mobile/utils/DisplayUtils.h"
#include "states/gamestates/LevelSelectState.h"

namespace {

// A cut loses less than one unit, and the difference between two cut positions also stays below
// one. The extra 0.01 absorbs rounding.
constexpr double kCut = 1.01;  // positions are cut to whole units

TEST(CoverPlaces, TheButtonsSitWhereThePlayerLooksForThemOnEveryScreenShape) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1024, 768}, Case{1366, 768}, Case{960, 768}, Case{2048, 1536}}) {
    GameHarness::Options screen;
    screen.width = c.width;
    screen.height = c.height;
    GameHarness h(screen);
    h.startToCover();
    const auto ui = GenericUI::getInstance();
    const auto at = [&](const char* key) { return placeOf(*ui->getButton(key)); };
    // Play and gallery are centred on this column, which moves with the left offset, while the
    // corner buttons are measured from the edges of the layout.
    const double column = DisplayUtils::LEFT_OFFSET + 940;
    const auto play = at(GenericUI::PLAY_BUTTON), gallery = at(GenericUI::GALLERY_BUTTON),
               credits = at(GenericUI::CREDITS_BUTTON), parents = at(GenericUI::FOR_PARENTS_BUTTON),
               settings = at(GenericUI::SETTINGS_BUTTON), thumbs = at(GenericUI::THUMBS_BUTTON);
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);

    EXPECT_NEAR(play.x + play.width / 2, column, kCut) << size;
    EXPECT_NEAR(play.y + play.height / 2, 540, kCut) << size;
    EXPECT_NEAR(gallery.x + gallery.width / 2, column, kCut) << size;
    EXPECT_NEAR(gallery.y, play.y + play.height + 10, kCut) << size << ": right under play";
    EXPECT_NEAR(credits.x, 10, kCut) << size;
    EXPECT_NEAR(credits.y, 10, kCut) << size;
    EXPECT_NEAR(parents.x, credits.x + credits.width + 10, kCut) << size;
    EXPECT_NEAR(parents.y + parents.height / 2, credits.y + credits.height / 2, kCut) << size;
    EXPECT_NEAR(settings.x + settings.width, AppData::NEW_WIDTH - 10, kCut) << size;
    EXPECT_NEAR(settings.y + settings.height / 2, credits.y + credits.height / 2, kCut) << size;
    EXPECT_NEAR(thumbs.x, 10, kCut) << size;
    // The layout is 768 units high whatever the screen, so the bottom edge is expected at 758 even
    // on the 1536-pixel-high one.
    EXPECT_NEAR(thumbs.y + thumbs.height, 768 - 10, kCut) << size;

    const char* background[] = {GenericUI::PLAY_BUTTON, GenericUI::GALLERY_BUTTON};
    const char* corners[] = {GenericUI::CREDITS_BUTTON, GenericUI::FOR_PARENTS_BUTTON,
                             GenericUI::SETTINGS_BUTTON, GenericUI::THUMBS_BUTTON};
    // Gives a raw pointer, to compare with what parent() returns.
    const auto layer = [](const char* name) {
      return Displayer::getInstance()->getLayer(name).get();
    };
    for (const char* key : background)
      EXPECT_EQ(ui->getButton(key)->parent(), layer(Displayer::BACKGROUND_LAYER)) << key;
    for (const char* key : corners)
      EXPECT_EQ(ui->getButton(key)->parent(), layer(Displayer::UI_LAYER)) << key;
    for (const char* key :
         {background[0], background[1], corners[0], corners[1], corners[2], corners[3]}) {
      // Unlike the places above, these bounds are in screen pixels, so they are held against the
      // case's own width and height.
      const auto b = ui->getButton(key)->getBounds(nullptr);
      EXPECT_TRUE(GameHarness::shown(*ui->getButton(key))) << key;
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= c.width && b.y + b.height <= c.height)
          << key << " on the " << size << " screen";
    }
    EXPECT_TRUE(GameHarness::shown(*h.findByArtKey("ui.title_view"))) << size;
  }
}

class CoverScreen : public ScreenTest {};

// The scale of 1 has to be read first, because going to the map resizes the button and the new
// size stays on the return to the cover.
TEST_F(CoverScreen, TheGalleryButtonTakesTheMapsSizeAndStaysRightUnderPlay) {
  EXPECT_DOUBLE_EQ(button(GenericUI::GALLERY_BUTTON)->scaleX(), 1) << "before the first map visit";
  press(GenericUI::PLAY_BUTTON);
  ASSERT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
  press(GenericUI::NEXT_BUTTON);
  ASSERT_TRUE(h.onScreen(MossmendGame::START_STATE));
  const auto gallery = button(GenericUI::GALLERY_BUTTON);
  EXPECT_DOUBLE_EQ(gallery->scaleX(),
                   LevelSelectState::GALLERY_SCALE * DisplayUtils::INTERFACE_SCALE);
  const auto play = placeOf(*button(GenericUI::PLAY_BUTTON));
  // Measured afresh after the resize: the 10-unit gap under play must hold for the new height too.
  EXPECT_NEAR(placeOf(*gallery).y, play.y + play.height + 10, kCut);
}

TEST_F(CoverScreen, APressShrinksElasticallySpringsBackAndReportsOnlyAfterItsWait) {
  const auto picture = h.findByArtKey("ui.play_button_view");
  ASSERT_NE(picture, nullptr);
  // The resting width is taken before the press, so size() gives 1 at rest and 0.85 while held.
  const double full = picture->getBounds(nullptr).width;
  const auto size = [&] { return picture->getBounds(nullptr).width / full; };
  const auto at = centreOf(*button(GenericUI::PLAY_BUTTON));

  h.press(at.x, at.y);
  // Keeps the lowest point of the curve, which the settled size at the end of the loop no longer
  // shows.
  double smallest = 1;
  for (int i = 0; i < 30; ++i) {
    h.frames(1);
    smallest = std::min(smallest, size());
  }
  EXPECT_LT(smallest, 0.83) << "the elastic curve overshoots below its 0.85 target";
  EXPECT_NEAR(size(), 0.85, 0.01);
  EXPECT_EQ(starts("sound.soap_bubble_2"), 0) << "the click sounds at the release";

  h.release(at.x, at.y);
  EXPECT_EQ(starts("sound.soap_bubble_2"), 1);
  double previous = size();
  // Taps another button while the play press is still waiting to report. Its effect is looked for
  // only at the end, once a window would have had time to settle.
  tapOn(*button(GenericUI::SETTINGS_BUTTON));
  // These frames stay short of the 0.3 s wait, so the cover must still be up after them; the
  // further 0.1 s passes it and the map appears.
  for (int i = 0; i < 12; ++i) {
    h.frames(1);
    EXPECT_GE(size(), previous - 1e-9) << "the spring-back never dips";
    EXPECT_LE(size(), 1 + 1e-9) << "nor overshoots";
    previous = size();
  }
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE)) << "no report before 0.3 s";
  h.wait(0.1);
  EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
  EXPECT_NEAR(size(), 1, 1e-6);
  h.wait(kWindowSettled);
  EXPECT_FALSE(windowShown("SettingsWindow")) << "the tap during the wait was ignored";
}

TEST_F(CoverScreen, EachCornerButtonOpensItsWindowWhichClosesBackToAUsableCover) {
  struct Case {
    const char* key;
    const char* window;
  };
  const Case cases[] = {{GenericUI::CREDITS_BUTTON, "CreditsWindow"},
                        {GenericUI::FOR_PARENTS_BUTTON, "ForParentsWindow"},
                        {GenericUI::SETTINGS_BUTTON, "SettingsWindow"}};
  for (const auto& c : cases) {
    press(c.key);
    h.wait(kWindowSettled);
    ASSERT_TRUE(windowShown(c.window)) << c.key;
    // With the window open, a tap on play must do nothing. The wait gives a press that got through
    // the time to change the screen.
    tapOn(*button(GenericUI::PLAY_BUTTON));
    h.wait(kReport);
    EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE)) << c.window << " blocks the cover";
    const auto window = std::dynamic_pointer_cast<rt::Container>(first(c.window));
    // Walks up the parents of each close button to find the one inside this window, since other
    // windows may have their own. If the window is not a container the pointer is null, nothing
    // matches and the size check below fails.
    const auto close = h.findAll([&](const rt::DisplayObject& o) {
      // Converted to a string so that the text is compared, not the pointers.
      if (std::string(o.className()) != "CloseBtn") return false;
      for (auto* up = o.parent(); up; up = up->parent())
        if (up == window.get()) return true;
      return false;
    });
    ASSERT_EQ(close.size(), 1u) << c.window;
    tapOn(*close.front());
    h.wait(kWindowSettled);
    EXPECT_FALSE(windowShown(c.window)) << c.window;
  }
  // After three windows opened and closed, play must work again, which shows that none left the
  // cover blocked.
  press(GenericUI::PLAY_BUTTON);
  EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
}

TEST_F(CoverScreen, TheCoverMusicIsNeverRestartedOnTheWayRoundTheScreens) {
  // Read in step with the screens expected below. The same next button leads out of the gallery to
  // wherever it was opened from: the cover at step 3, the map at step 6.
  const char* route[] = {GenericUI::PLAY_BUTTON, GenericUI::NEXT_BUTTON, GenericUI::GALLERY_BUTTON,
                         GenericUI::NEXT_BUTTON, GenericUI::PLAY_BUTTON, GenericUI::GALLERY_BUTTON,
                         GenericUI::NEXT_BUTTON, GenericUI::NEXT_BUTTON};
  const char* expected[] = {MossmendGame::LEVEL_SELECT_STATE, MossmendGame::START_STATE,
                            MossmendGame::GALLERY_STATE,      MossmendGame::START_STATE,
                            MossmendGame::LEVEL_SELECT_STATE, MossmendGame::GALLERY_STATE,
                            MossmendGame::LEVEL_SELECT_STATE, MossmendGame::START_STATE};
  for (std::size_t i = 0; i < std::size(route); ++i) {
    press(route[i]);
    ASSERT_TRUE(h.onScreen(expected[i])) << "step " << i << ": " << route[i];
    EXPECT_TRUE(h.isHeard("soundtrack.cover_minigame")) << "step " << i;
  }
  // The two music checks complete each other: the one in the loop finds a gap at a step, and this
  // count finds a restart that would still be heard.
  EXPECT_EQ(starts("soundtrack.cover_minigame"), 1);
}

}  // namespace
