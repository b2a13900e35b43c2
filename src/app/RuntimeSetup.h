#pragma once

#include "app/AppOptions.h"
#include "runtime/display/StageFit.h"
#include "runtime/host/FrameLoop.h"

namespace app {

// The game lays out for landscape screens of 4:3 or wider; a portrait or square screen shows a
// 4:3 stage as wide as the screen, between two bands.
inline constexpr double kNarrowestStage = 4.0 / 3.0;
inline rt::StageFit stageOnScreen(int screenWidth, int screenHeight) {
  return rt::StageFit::onScreen(screenWidth, screenHeight, kNarrowestStage);
}

// Points the runtime's process-wide services at what this run uses: the random seed, the data
// folder (analytics, snapshots, URL opening), the sound device, and the text and off-screen
// drawing of the renderer.
void setUpRuntime(const AppOptions& options);

// The runtime's per-frame work, the same in both hosts: finished camera-roll saves are delivered
// at the start of the frame, the animation clock and real-time timers advance with the clocks,
// and sound starts what the frame's logic played. Headless, the frame waits for every save handed
// over before it, so a notice arrives at the same frame of the virtual clock in every run.
void addRuntimeFrameSteps(rt::FrameLoop& loop, bool headless);

}  // namespace app
