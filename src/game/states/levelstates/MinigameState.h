#pragma once

#include <memory>

#include "runtime/anim/Tween.h"
#include "runtime/display/Clip.h"
#include "runtime/fsm/State.h"
#include "runtime/lifetime/Visit.h"
#include "runtime/signal/Signal.h"

class GenericMinigameLevel;
class HealthPointsComponent;
class MinigameProgressBar;
class ScoringComponent;

namespace rt {
class Sound;
}

// The one state in which every run of a minigame takes place. Promises:
// - enter starts a fresh run: corner buttons, the game's scene and music, 0 points, three
//   lives and the bar; exit drops all of it: every listener the run made (on the buttons, the
//   level and the counters) is tied to the run and goes with it;
// - the first win (50 points) or loss (the fourth miss) ends the run: its panel drops in over a
//   shading overlay, next shows, and replay too after a loss; reports after the end count for
//   nothing;
// - the settings and thumbs buttons and the device's deactivation pause the game behind the
//   settings window, and closing that window resumes it while the run goes on.
class MinigameState : public rt::State {
 public:
  static constexpr double THUMBS_SCALE = 0.6;
  static constexpr const char* WIN_PANEL = "panel.win_panel_view";
  static constexpr const char* LOSE_PANEL = "panel.game_over_panel_view";
  static constexpr const char* OVERLAY = "AlphaOverlay";
  static constexpr double MUSIC_VOLUME = 0.5;
  static constexpr double MUSIC_END_VOLUME = 0.4;

  explicit MinigameState(std::weak_ptr<GenericMinigameLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;
  void deactivate();
  // A paused minigame waits for its settings window to close.
  void activate() {}
  // What the current run has tied to it; expired once it is left.
  std::weak_ptr<const void> visitTies() const { return visit_.weak(); }

 private:
  void placeCornerButtons();
  void playMusic(GenericMinigameLevel& level);
  void connectCounters(GenericMinigameLevel& level);
  void pauseMinigame();
  void resumeMinigame();
  void onScore(int points);
  void onMiss();
  void onGameWon();
  void onGameLost();
  std::shared_ptr<GenericMinigameLevel> endingLevel();
  void endRun(GenericMinigameLevel& level);
  void showUI();
  void showRestart();
  std::shared_ptr<rt::Clip> dropPanel(const char* key);
  void restartMinigame();
  void changeState();

  std::weak_ptr<GenericMinigameLevel> level_;
  rt::Visit<MinigameState> visit_;
  // The thumbs button's opening of the settings window, which the end of a run takes off.
  rt::ListenerId thumbsSettings;
  std::shared_ptr<MinigameProgressBar> progressBar;
  std::shared_ptr<ScoringComponent> scoring;
  std::shared_ptr<HealthPointsComponent> health;
  std::shared_ptr<rt::Clip> overlay, winPanel, losePanel;
  std::shared_ptr<rt::Sound> soundtrack;
  rt::tween::Tween musicFade;
};
