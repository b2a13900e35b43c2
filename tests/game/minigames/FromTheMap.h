#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "harness/GameHarness.h"
#include "levels/LevelManager.h"
#include "minigames/TouchPlayers.h"
#include "runtime/device/Random.h"
#include "states/levelstates/MinigameState.h"

// The real game from its cover to a minigame, as a player gets there: the play button, the map,
// the level's button and the helicopter's flight, with the levels before it saved as completed.
class FromTheMap {
 public:
  FromTheMap(int levelIndex, const std::string& buttonArt, unsigned seed = 0,
             GameHarness::Options screen = {})
      : h(screen), index_(levelIndex), buttonArt_(buttonArt) {
    rt::seedRandom(seed);
    AppData::setDataFolder(h.dataFolder());
    for (int i = 0; i < levelIndex; ++i)
      AppData::getInstance()->storeLevelCompletion(i, true);
    AppData::getInstance()->saveData();
  }

  GameHarness h;

  static rt::Point centreOf(const rt::DisplayObject& o) {
    const auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapOn(const rt::DisplayObject& o) {
    const auto p = centreOf(o);
    h.tap(p.x, p.y);
  }
  // Taps a shown shared button and waits for its report.
  void press(const char* key) {
    tapOn(*GenericUI::getInstance()->getButton(key));
    h.wait(0.35);
  }
  bool buttonShown(const char* key) const {
    return GameHarness::shown(*GenericUI::getInstance()->getButton(key));
  }
  bool panelShown(const char* key) const {
    const auto panel = h.findByArtKey(key);
    return panel && GameHarness::shown(*panel);
  }

  // Cover, map, the level's button and the flight; false when the minigame never started.
  bool play() {
    h.startToCover();
    press(GenericUI::PLAY_BUTTON);
    h.wait(12);
    return tapLevelButton();
  }
  bool tapLevelButton() {
    return tapLevelButtonUntil([this] { return inMinigame(); });
  }
  // Taps the level's button on the map and runs until `arrived`; false when it never is.
  bool tapLevelButtonUntil(const std::function<bool()>& arrived) {
    const auto picture = h.findByArtKey(buttonArt_);
    if (!picture || !picture->parent()) return false;
    tapOn(*picture->parent());
    for (int frame = 0; frame < 60 * 30; ++frame) {
      h.frames(1);
      if (arrived()) return true;
    }
    return false;
  }
  // A child plays the minigame by touch until a run is won; the run that was, or 0.
  int winByTouch(touch::Game game, unsigned seed) {
    touch::HarnessScreen screen(h);
    return touch::playToWin(screen, game, seed).wonOnRun;
  }
  bool ended() const {
    return panelShown(MinigameState::WIN_PANEL) || panelShown(MinigameState::LOSE_PANEL);
  }
  bool inMinigame() const {
    const auto level = LevelManager::getInstance()->currentLevel();
    return h.onScreen(MossmendGame::PLAY_STATE) && level &&
           std::dynamic_pointer_cast<MinigameState>(level->fsm.current()) != nullptr;
  }
  bool completedNow() const {
    const auto& done = AppData::getInstance()->getLevelsCompletion();
    return static_cast<int>(done.size()) > index_ && done[static_cast<std::size_t>(index_)];
  }
  // Waits, touching nothing, until the run is lost; false when it never is.
  bool waitForLoss(double seconds = 150) {
    for (int second = 0; second < seconds && !panelShown(MinigameState::LOSE_PANEL); ++second)
      h.wait(1);
    return panelShown(MinigameState::LOSE_PANEL);
  }
  // After a win: the panel offers next only, and next returns to the map with the level done.
  void expectWinThenNext(const std::string& wonEvent, unsigned seed) {
    EXPECT_TRUE(panelShown(MinigameState::WIN_PANEL)) << "seed " << seed;
    h.wait(2);
    EXPECT_TRUE(buttonShown(GenericUI::NEXT_BUTTON)) << "seed " << seed;
    EXPECT_FALSE(buttonShown(GenericUI::REPLAY_BUTTON)) << "seed " << seed;
    press(GenericUI::NEXT_BUTTON);
    h.wait(1);
    EXPECT_TRUE(nextLevelReachable()) << "seed " << seed;
    EXPECT_EQ(h.analyticsCount(wonEvent), 1) << "seed " << seed;
  }
  // After a loss: next and replay; replay starts a fresh run, whose loss and next return to the
  // map with nothing completed. `freshRun` checks the replayed scene.
  void expectLossReplayThenNext(const std::string& restartEvent,
                                const std::function<void()>& freshRun) {
    h.wait(2);
    EXPECT_TRUE(buttonShown(GenericUI::NEXT_BUTTON));
    EXPECT_TRUE(buttonShown(GenericUI::REPLAY_BUTTON));
    press(GenericUI::REPLAY_BUTTON);
    EXPECT_FALSE(panelShown(MinigameState::LOSE_PANEL));
    EXPECT_EQ(h.analyticsCount(restartEvent), 1);
    freshRun();
    EXPECT_TRUE(waitForLoss());
    h.wait(2);
    press(GenericUI::NEXT_BUTTON);
    h.wait(1);
    EXPECT_TRUE(h.onScreen(MossmendGame::LEVEL_SELECT_STATE));
    EXPECT_FALSE(completedNow()) << "a lost run completes nothing";
  }

  // After a run ends: a win offers next alone and next completes the level; a loss offers replay
  // too and next completes nothing.
  void expectEndAndNext(bool won, const std::string& pet, unsigned seed) {
    EXPECT_TRUE(panelShown(won ? MinigameState::WIN_PANEL : MinigameState::LOSE_PANEL))
        << "seed " << seed;
    h.wait(2);
    EXPECT_TRUE(buttonShown(GenericUI::NEXT_BUTTON)) << "seed " << seed;
    EXPECT_EQ(buttonShown(GenericUI::REPLAY_BUTTON), !won) << "seed " << seed;
    press(GenericUI::NEXT_BUTTON);
    h.wait(1);
    EXPECT_EQ(completedNow(), won) << "seed " << seed;
    EXPECT_EQ(h.analyticsCount("User " + std::string(won ? "won " : "lost ") + pet + " minigame"),
              1)
        << "seed " << seed;
  }
  // Whether the map now offers the level after this one.
  bool nextLevelReachable() const {
    return completedNow() && h.onScreen(MossmendGame::LEVEL_SELECT_STATE);
  }

 private:
  int index_;
  std::string buttonArt_;
};
