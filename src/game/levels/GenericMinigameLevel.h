#pragma once

#include <functional>
#include <memory>
#include <string>

#include "levels/GenericLevel.h"
#include "runtime/signal/Signal.h"

class Tutorial;

// The frame every minigame shares: its minigame state, then exit; its end reports whether the
// game was won. Each minigame builds its scene in initLevel and drops it in resetLevel.
// Promises:
// - the game runs (updateGame) only while started and not paused;
// - pause ends the hints for good (both flags set) and stops the hand; resume clears the pauses;
// - the game's rule draws come from one source, the gameplay stream unless another is set.
class GenericMinigameLevel : public GenericLevel {
 public:
  using RandomSource = std::function<double()>;

  explicit GenericMinigameLevel(rt::CreateKey key);

  const char* className() const override { return "GenericMinigameLevel"; }

  void endLevel() override;
  void update(double time) override;
  // Re-enters the current state: the machine has no guard against that.
  void restartMinigame();
  virtual void pause();
  virtual void resume();
  // Makes the level's hint hand once, before its first run.
  void prepareTutorial();

  // Uniform in [0, 1); for tests that script a game's draws.
  void setRandomSource(RandomSource source);

  int nid = 0;
  bool gamEnd = false;
  rt::Signal<int> scoreUpdated;
  rt::Signal<> healthLost;
  bool gameComplete = false;
  bool isInternallyPaused = false;
  std::string soundtrackName;

 protected:
  void buildStates() override;
  // One frame of the game itself.
  virtual void updateGame(double time) { (void)time; }
  double random() const;
  // The level's rule draws for the scene's pieces to keep; it holds the level weakly, so no
  // piece keeps the level alive.
  RandomSource rulesSource();

  bool isPaused = false;
  std::shared_ptr<Tutorial> tutorial;
  bool tutorialShown = false;
  bool tutorialShown2 = false;

 private:
  RandomSource random_;
};
