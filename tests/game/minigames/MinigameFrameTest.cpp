/*
 * Tests the frame around a minigame: score and miss reports, end panels, corner buttons, pausing,
 * music and analytics. A FakeMinigame stands in the level, and the tests dispatch its scoreUpdated
 * and healthLost signals by hand; MinigameState listens, decides the end and puts up panel and
 * buttons. Its frames counter shows whether the scene is running or paused. Leaving and starting
 * go through LevelManager or the shared buttons, so much of the checking is about what one run
 * leaves behind for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/SoundBootstrap.h"
#include "minigames/MinigameStageTest.h"
#include "runtime/sound/SoundManager.h"
#include "states/levelstates/MinigameState.h"

namespace {

constexpr const char* PONY = "level.horsey_minigame";

class MinigameFrameTest : public MinigameStageTest {
 protected:
  // The base has to be set up first, since starting the level needs its stage. Every test thus
  // begins inside a run that has had one frame.
  void SetUp() override {
    MinigameStageTest::SetUp();
    game = startMinigame<FakeMinigame>(PONY);
    host->runFrames(1);
  }
  void score(int points) {
    game->scoreUpdated.dispatch(points);
    host->runFrames(1);
  }
  // All the misses are sent before a frame runs, so miss(4) takes a fresh run from full health to
  // its loss with no frame between.
  void miss(int times = 1) {
    for (int i = 0; i < times; ++i)
      game->healthLost.dispatch();
    host->runFrames(1);
  }
  // True while the level's state machine holds a MinigameState, which can still be so after the
  // level was exited.
  bool state() const {
    return std::dynamic_pointer_cast<MinigameState>(game->fsm.current()) != nullptr;
  }
  // Finds the sound by the game's music name, so it suits only runs that have music.
  double musicVolume() const {
    return rt::SoundManager::getInstance().group("music")->getSound(game->music)->volume();
  }

  std::shared_ptr<FakeMinigame> game;
};

TEST_F(MinigameFrameTest, ARunStartsWithTheCornerButtonsMusicAndAnEmptyBar) {
  EXPECT_EQ(game->inits, 1);
  EXPECT_TRUE(buttonShown(GenericUI::SETTINGS_BUTTON));
  EXPECT_TRUE(buttonShown(GenericUI::THUMBS_BUTTON));
  EXPECT_FALSE(buttonShown(GenericUI::NEXT_BUTTON));
  EXPECT_TRUE(sound->isHeard(game->music));
  EXPECT_DOUBLE_EQ(musicVolume(), MinigameState::MUSIC_VOLUME);
  // The one child is the progress bar, at its place on the left of the screen.
  EXPECT_EQ(layer(Displayer::TUTORIAL_LAYER)->numChildren(), 1);
  EXPECT_DOUBLE_EQ(layer(Displayer::TUTORIAL_LAYER)->getChildAt(0)->x(), 16);
  EXPECT_DOUBLE_EQ(layer(Displayer::TUTORIAL_LAYER)->getChildAt(0)->y(), 120);
  EXPECT_GT(game->frames, 0);
  EXPECT_EQ(analyticsCount("User entered pony minigame"), 1);
}

TEST_F(MinigameFrameTest, FiftyPointsWinOnceWithTheWinPanelAndNextOnly) {
  score(49);
  EXPECT_EQ(onTutorialLayer(MinigameState::WIN_PANEL), nullptr);
  // 49 + 2 passes 50 without hitting it, and the win still has to come at once.
  score(2);
  EXPECT_NE(onTutorialLayer(MinigameState::WIN_PANEL), nullptr);
  EXPECT_NE(onTutorialLayer(MinigameState::OVERLAY), nullptr);
  EXPECT_TRUE(buttonShown(GenericUI::NEXT_BUTTON));
  EXPECT_FALSE(buttonShown(GenericUI::REPLAY_BUTTON));
  EXPECT_EQ(starts(SoundBootstrap::SOUND_MISSION_COMPLETE), 1);
  EXPECT_TRUE(game->gamEnd);
  EXPECT_TRUE(game->gameComplete);
  EXPECT_TRUE(game->paused());
  const int frames = game->frames;
  // Either report could end a run by itself: four misses lose, and points on a full score announce
  // the win again. With the run over, neither may bring a second panel or sound.
  miss(4);
  score(7);
  host->wait(2);
  EXPECT_EQ(game->frames, frames) << "the scene stands still behind the panel";
  EXPECT_EQ(onTutorialLayer(MinigameState::LOSE_PANEL), nullptr) << "a late loss changes nothing";
  EXPECT_EQ(starts(SoundBootstrap::SOUND_MISSION_COMPLETE), 1);
  // Read only after the 2 s wait, because the panel drops into place and the overlay fades in.
  EXPECT_EQ(onTutorialLayer(MinigameState::WIN_PANEL)->y(), 384);
  EXPECT_DOUBLE_EQ(onTutorialLayer(MinigameState::OVERLAY)->alpha(), 1);
  EXPECT_NEAR(musicVolume(), MinigameState::MUSIC_END_VOLUME, 1e-9);
  EXPECT_EQ(analyticsCount("User won pony minigame"), 1);
}

TEST_F(MinigameFrameTest, TheFourthMissLosesWithNextAndReplayAndLateReportsCountForNothing) {
  miss(3);
  EXPECT_EQ(onTutorialLayer(MinigameState::LOSE_PANEL), nullptr);
  EXPECT_FALSE(game->gamEnd);
  miss();
  EXPECT_NE(onTutorialLayer(MinigameState::LOSE_PANEL), nullptr);
  EXPECT_TRUE(buttonShown(GenericUI::NEXT_BUTTON));
  EXPECT_TRUE(buttonShown(GenericUI::REPLAY_BUTTON));
  EXPECT_DOUBLE_EQ(button(GenericUI::REPLAY_BUTTON)->scaleX(), 0.75);
  EXPECT_EQ(starts(SoundBootstrap::SOUND_MISSION_LOST), 1);
  EXPECT_FALSE(game->gameComplete);
  EXPECT_EQ(analyticsCount("User lost pony minigame"), 1);

  // Goes from the tutorial layer to the progress bar and on to the view inside it, which holds the
  // mask.
  const auto view = std::dynamic_pointer_cast<rt::Container>(
      std::dynamic_pointer_cast<rt::Container>(layer(Displayer::TUTORIAL_LAYER)->getChildAt(0))
          ->getChildAt(0));
  score(50);
  // A second is longer than the bar's fill takes, so points let through would show as a raised
  // mask.
  host->wait(1);
  EXPECT_EQ(onTutorialLayer(MinigameState::WIN_PANEL), nullptr);
  EXPECT_DOUBLE_EQ(view->getChildByName("barMask")->scaleY(), 0)
      << "points after a loss leave the bar where the run ended";
}

TEST_F(MinigameFrameTest, AfterTheEndTheOverlayKeepsEveryPressFromTheScene) {
  int presses = 0;
  const auto target = DisplayUtils::getAsset("AlphaHotspot");
  target->setPosition(500, 300);
  target->pointer().mouseDown.add([&](rt::PointerEvent&) { ++presses; });
  layer(Displayer::BACKGROUND_LAYER)->addChild(target);
  // A tap before the end proves that the target can be hit at all; without it, a count that stays
  // at 1 would say nothing.
  host->tap(centreOf(*target));
  ASSERT_EQ(presses, 1);
  miss(4);
  host->wait(1);
  host->tap(centreOf(*target));
  // With all layers active again, only the overlay is left to stop the tap, so the check does not
  // rest on switched-off layers.
  Displayer::getInstance()->activateAllLayers();
  host->tap(centreOf(*target));
  EXPECT_EQ(presses, 1);
  pressButton(GenericUI::REPLAY_BUTTON);
  // The target is put on the layer again for the new run, which must not inherit the overlay's
  // block.
  layer(Displayer::BACKGROUND_LAYER)->addChild(target);
  host->tap(centreOf(*target));
  EXPECT_EQ(presses, 2) << "a fresh run's scene answers again";
}

TEST_F(MinigameFrameTest, ReplayStartsAFreshUnpausedRun) {
  miss(4);
  // Half a second is within the fade of the music after a loss. The volume is read at once and
  // again a second later, as a fade left running would pull it down only with time.
  host->wait(0.5);
  pressButton(GenericUI::REPLAY_BUTTON);
  EXPECT_EQ(analyticsCount("User restarted pony minigame"), 1);
  EXPECT_EQ(analyticsCount("User exits pony minigame"), 1);
  EXPECT_EQ(game->inits, 2);
  EXPECT_FALSE(game->gamEnd);
  EXPECT_FALSE(game->isInternallyPaused);
  EXPECT_EQ(onTutorialLayer(MinigameState::LOSE_PANEL), nullptr);
  EXPECT_FALSE(buttonShown(GenericUI::REPLAY_BUTTON));
  EXPECT_FALSE(buttonShown(GenericUI::NEXT_BUTTON));
  EXPECT_DOUBLE_EQ(musicVolume(), MinigameState::MUSIC_VOLUME)
      << "a replay within the fade plays at full music volume";
  host->wait(1);
  EXPECT_DOUBLE_EQ(musicVolume(), MinigameState::MUSIC_VOLUME);
  miss(3);
  EXPECT_EQ(onTutorialLayer(MinigameState::LOSE_PANEL), nullptr) << "three lives again";
  // A pause flag left over from the lost run would make deactivation do nothing here.
  LevelManager::getInstance()->deactivate();
  EXPECT_TRUE(settingsOpen()) << "a replayed run pauses on deactivation again";
  LevelManager::getInstance()->activate();
  EXPECT_TRUE(game->paused());
}

TEST_F(MinigameFrameTest, NextEndsTheLevelWithWhetherItWasEverWon) {
  score(50);
  pressButton(GenericUI::NEXT_BUTTON);
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_FALSE(state());
  EXPECT_FALSE(sound->isHeard(game->music));
  EXPECT_EQ(layer(Displayer::TUTORIAL_LAYER)->numChildren(), 0);

  // The same level is started anew and lost. Next reports true again, because it tells whether the
  // level was ever won and not how this run went.
  LevelManager::getInstance()->startLevel();
  host->runFrames(1);
  miss(4);
  pressButton(GenericUI::NEXT_BUTTON);
  EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "a lost run of a level won before";
}

TEST_F(MinigameFrameTest, SettingsPausesAndItsCloseResumesWhileTheRunGoesOn) {
  pressButton(GenericUI::SETTINGS_BUTTON);
  EXPECT_TRUE(settingsOpen());
  EXPECT_TRUE(game->paused());
  // Opening the window also puts an end to the hints, not just to the movement.
  EXPECT_TRUE(game->hintsOver());
  const int frames = game->frames;
  host->wait(1);
  EXPECT_EQ(game->frames, frames);
  closeSettings();
  EXPECT_FALSE(game->paused());
  EXPECT_GT(game->frames, frames);

  // Closing the window normally resumes the game; after the end it must not, or the scene would
  // move behind the panel.
  score(50);
  pressButton(GenericUI::SETTINGS_BUTTON);
  closeSettings();
  EXPECT_TRUE(game->paused()) << "closing the window after the end leaves the game still";
}

TEST_F(MinigameFrameTest, ThumbsPausesBehindTheSettingsWindowUntilTheRunEnds) {
  pressButton(GenericUI::THUMBS_BUTTON);
  EXPECT_TRUE(settingsOpen());
  EXPECT_TRUE(game->paused());
  closeSettings();
  EXPECT_FALSE(game->paused());
  // The same button now takes another path: with the run over there is nothing to pause, so no
  // settings window opens.
  miss(4);
  host->wait(2);
  pressButton(GenericUI::THUMBS_BUTTON);
  EXPECT_FALSE(settingsOpen()) << "after the end it only opens the more-apps page";
}

TEST_F(MinigameFrameTest, DeactivationOpensSettingsOnceAndActivationNeverResumes) {
  LevelManager::getInstance()->deactivate();
  EXPECT_TRUE(settingsOpen());
  EXPECT_TRUE(game->paused());
  // Coming back leaves the game paused behind the open window, and only closing that window
  // resumes it.
  LevelManager::getInstance()->activate();
  host->runFrames(2);
  EXPECT_TRUE(game->paused());
  closeSettings();
  EXPECT_FALSE(game->paused());

  score(50);
  LevelManager::getInstance()->deactivate();
  EXPECT_FALSE(settingsOpen()) << "after the end deactivation does nothing";
}

TEST_F(MinigameFrameTest, AnEarlyExitLeavesNoListenerAndExitsAgainAtTheNextStart) {
  // Replaying counts as the first exit and leaving early as the second. The machine still holds
  // the state, so the next start exits it a third time before entering it afresh.
  miss(4);
  pressButton(GenericUI::REPLAY_BUTTON);
  pressButton(GenericUI::SETTINGS_BUTTON);
  LevelManager::getInstance()->exitCurrentLevel();
  EXPECT_TRUE(state()) << "the machine still holds the minigame state";
  EXPECT_TRUE(game->isInternallyPaused);
  EXPECT_EQ(analyticsCount("User exits pony minigame"), 2);
  for (const char* key : {GenericUI::NEXT_BUTTON, GenericUI::REPLAY_BUTTON,
                          GenericUI::SETTINGS_BUTTON, GenericUI::THUMBS_BUTTON})
    EXPECT_FALSE(buttonShown(key)) << key;
  EXPECT_EQ(layer(Displayer::TUTORIAL_LAYER)->numChildren(), 0);

  // The shared next button is enabled again with a listener of the test's own. One press must
  // reach that listener once and cause no level report.
  int nextPresses = 0;
  ui->enableButton(
      GenericUI::NEXT_BUTTON, [&] { ++nextPresses; }, Displayer::UI_LAYER, 500, 500);
  pressButton(GenericUI::NEXT_BUTTON);
  EXPECT_EQ(nextPresses, 1);
  EXPECT_TRUE(reports.empty()) << "no listener of the minigame was left on next";
  game->scoreUpdated.dispatch(50);
  EXPECT_EQ(onTutorialLayer(MinigameState::WIN_PANEL), nullptr);

  // The exit left isInternallyPaused set, so deactivation takes the game for paused and opens
  // nothing; the next start clears the flag.
  LevelManager::getInstance()->deactivate();
  EXPECT_FALSE(settingsOpen()) << "still paused from before the exit";

  LevelManager::getInstance()->startLevel();
  EXPECT_EQ(analyticsCount("User exits pony minigame"), 3);
  EXPECT_FALSE(game->isInternallyPaused);
}

// A run left at its end, with its panels dropping and its buttons listened to, leaves nothing of
// it listening on the level, the shared buttons or the window's resume.
TEST_F(MinigameFrameTest, LeavingARunLeavesNoListenerOfIt) {
  // This state object is kept across the exit and serves the next run too, which is why it can be
  // asked for that run's ties below.
  const auto run = std::dynamic_pointer_cast<MinigameState>(game->fsm.current());
  ASSERT_NE(run, nullptr);
  const auto listeners = [&] {
    std::vector<std::size_t> counts{GenericUI::resumed->numListeners()};
    for (const char* key : {GenericUI::NEXT_BUTTON, GenericUI::REPLAY_BUTTON,
                            GenericUI::SETTINGS_BUTTON, GenericUI::THUMBS_BUTTON})
      counts.push_back(button(key)->pressed.numListeners());
    return counts;
  };
  LevelManager::getInstance()->exitCurrentLevel();
  // The counts between two runs are the measure, not zero, since the buttons are shared and others
  // may listen to them.
  const auto between = listeners();
  LevelManager::getInstance()->startLevel();
  host->runFrames(1);
  // Held weakly, so the test does not itself keep the ties alive; they must be gone as soon as the
  // run is left.
  const std::weak_ptr<const void> ties = run->visitTies();
  ASSERT_FALSE(ties.expired());
  miss(4);
  // Shows that a lost run does change the counts, without which their being equal after the exit
  // would prove little.
  ASSERT_NE(listeners(), between) << "the lost run listens to next and replay";
  LevelManager::getInstance()->exitCurrentLevel();
  EXPECT_TRUE(ties.expired());
  EXPECT_EQ(listeners(), between);
  EXPECT_EQ(game->scoreUpdated.numListeners(), 0u);
  EXPECT_EQ(game->healthLost.numListeners(), 0u);
}

TEST_F(MinigameFrameTest, AGameWithoutMusicRunsSilently) {
  // The run from SetUp has already started its music, so it is left first. The name is copied
  // before it is cleared, and starts are compared with the count so far instead of with zero.
  LevelManager::getInstance()->exitCurrentLevel();
  const std::string music = game->music;
  game->music.clear();
  const int before = starts(music);
  LevelManager::getInstance()->startLevel();
  host->runFrames(1);
  score(50);
  host->wait(2);
  EXPECT_EQ(starts(music), before);
  EXPECT_FALSE(sound->isHeard(music));
  EXPECT_NE(onTutorialLayer(MinigameState::WIN_PANEL), nullptr);
}

}  // namespace
