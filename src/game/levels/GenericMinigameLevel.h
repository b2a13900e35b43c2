#pragma once

#include "levels/GenericLevel.h"

// The frame every minigame shares: its minigame state, then exit; its end reports whether the
// game was won. Each minigame builds its scene in initLevel and drops it in resetLevel.
class GenericMinigameLevel : public GenericLevel {
 public:
  explicit GenericMinigameLevel(rt::CreateKey key);

  const char* className() const override { return "GenericMinigameLevel"; }

  void endLevel() override;
  // Runs the game only while started, not resetting and not paused.
  void update(double time) override;
  // Re-enters the current state: the machine has no guard against that.
  void restartMinigame();
  void pause();
  void resume();

  int nid = 0;
  bool isInternallyPaused = false;
  bool gameComplete = false;

 protected:
  void buildStates() override;
  // One frame of the game itself.
  virtual void updateGame(double time) { (void)time; }
};
