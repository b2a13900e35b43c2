/*
 * Opens the settings window from the cover, the gallery and the levels, and checks where its exit
 * leads and what its two switches do to the sound. Each test taps the real controls, found by
 * class name, and waits for windows to settle before it reads the screen. Sound is judged from the
 * recorded start events and from what is heard at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "levels/LevelManager.h"
#include "runtime/sound/SoundManager.h"

namespace {

class SettingsFromScreens : public ScreenTest {
 protected:
  // A failed assertion here leaves only this helper; the calling test runs on.
  void openSettings() {
    press(GenericUI::SETTINGS_BUTTON);
    h.wait(kWindowSettled);
    ASSERT_TRUE(windowShown("SettingsWindow"));
  }
  // Takes the first object of the class on the whole stage, so a window sharing a control's class
  // has to be closed before another one is opened.
  void tapControl(const std::string& className) {
    const auto control = first(className);
    ASSERT_NE(control, nullptr) << className;
    tapOn(*control);
  }
  // Whether the last click of a shared button was started muted.
  bool lastClickMuted() const {
    // Read from the newest event back, so earlier clicks don't count. A click made with the
    // effects off is still recorded as a start, with its muted flag set.
    const auto& events = h.sound().events();
    for (auto e = events.rbegin(); e != events.rend(); ++e)
      if (e->action == rt::RecordingBackend::Action::Start && e->key == "sound.soap_bubble_2")
        return e->muted;
    ADD_FAILURE() << "no click";
    return false;
  }
};

TEST_F(SettingsFromScreens, ItsExitDoesNothingOnTheCoverAndLeadsFromTheGalleryToTheCover) {
  openSettings();
  tapControl("ExitGameBtn");
  h.wait(kWindowSettled);
  EXPECT_FALSE(windowShown("SettingsWindow"));
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE));
  // The one entry is the fixture's own arrival on the cover; an exit that entered it again would
  // make two.
  EXPECT_EQ(h.analyticsCount("User entered cover screen"), 1) << "the cover was not entered again";
  press(GenericUI::GALLERY_BUTTON);
  ASSERT_TRUE(h.onScreen(MossmendGame::GALLERY_STATE)) << "the cover still takes input";

  openSettings();
  tapControl("ExitGameBtn");
  h.wait(kWindowSettled);
  EXPECT_TRUE(h.onScreen(MossmendGame::START_STATE));
  EXPECT_TRUE(GameHarness::shown(*button(GenericUI::PLAY_BUTTON)));
}

TEST_F(SettingsFromScreens, ItsSwitchesSilenceAndBringBackTheMusicAndTheEffects) {
  openSettings();
  tapControl("SoundBtn");
  EXPECT_FALSE(h.isHeard("soundtrack.cover_minigame"));
  tapControl("SfxBtn");
  tapControl("CloseBtn");
  h.wait(kWindowSettled);
  // The credits button serves only to make a click while the effects are off.
  press(GenericUI::CREDITS_BUTTON);
  EXPECT_TRUE(lastClickMuted());
  h.wait(kWindowSettled);
  tapControl("CloseBtn");
  h.wait(kWindowSettled);

  openSettings();
  tapControl("SoundBtn");
  EXPECT_TRUE(h.isHeard("soundtrack.cover_minigame"));
  tapControl("SfxBtn");
  tapControl("CloseBtn");
  h.wait(kWindowSettled);
  press(GenericUI::PLAY_BUTTON);
  EXPECT_FALSE(lastClickMuted());
  // Counts starts since the game began, so music restarted by the switch would give 2.
  EXPECT_EQ(starts("soundtrack.cover_minigame"), 1) << "switched back on, not started again";
}

TEST_F(SettingsFromScreens, ItsExitLeadsFromEveryLevelStageBackToTheMap) {
  struct Case {
    const char* level;
    int stagesOn;  // how far into the level the player has got
  };
  // Covers a care level on its comic page, the same level one stage on in its room, and a
  // minigame, which offers settings at once.
  const Case cases[] = {
      {"level.puppy_care", 0}, {"level.puppy_care", 1}, {"level.horsey_minigame", 0}};
  for (const auto& c : cases) {
    h.game()->setLevel(c.level);
    h.game()->changeState(MossmendGame::PLAY_STATE);
    for (int i = 0; i < c.stagesOn; ++i)
      LevelManager::getInstance()->currentLevel()->goToNextState();
    // Makes sure that going on a stage has not left the level.
    ASSERT_EQ(LevelManager::getInstance()->currentLevel()->id(), c.level);
    ASSERT_TRUE(h.onScreen(MossmendGame::PLAY_STATE)) << c.level;
    // The comic page has no settings button: its next button is the way on to the room.
    if (std::string(c.level).ends_with("_care") && c.stagesOn == 0) {
      EXPECT_FALSE(GenericUI::getInstance()->getButton(GenericUI::SETTINGS_BUTTON)->visible());
      press(GenericUI::NEXT_BUTTON);
    }
    openSettings();
    tapControl("ExitGameBtn");
    h.wait(kWindowSettled);
    EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE)) << c.level << " " << c.stagesOn;
  }
}

}  // namespace
