#pragma once

#include "GameStageTest.h"

// A game stage with the map's clock helpers.
class MapStageTest : public GameStageTest {
 protected:
  double layerScale() const { return layer(Displayer::MENU_LAYER)->scaleX(); }

  // Frames until the virtual clock has passed the given seconds since now.
  void waitFor(double seconds) { host->wait(seconds); }
  // Frames until the virtual clock reaches this time, counted from the host's start.
  void waitUntil(double time) {
    while (host->time() + 1e-9 < time)
      host->runFrames(1);
  }
  static constexpr double kFrame = rt::StageHost::kFrameSeconds;
};
