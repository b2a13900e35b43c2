// The care room as the player's window shows it: each pet's room, the shower in hand swept over
// the pet by the mouse, the pet's star burst always playing (a new one each second, as the
// shower's progress keeps starting them, so some 45 stars are in flight). Every frame is the
// window's own: its events, the game's frame on the window's 60 Hz clock, the damage found, the
// renderer with its caches and bands, and the copy of what changed into the window's surface.
#include <benchmark/benchmark.h>

#include <exception>

#include "../WindowBench.h"
#include "CareRoom.h"

namespace {

constexpr long kBurstFrames = 60;
constexpr long kWarmFrames = 120;  // two bursts in flight, the caches at their working size

void BM_CareRoomInWindow(benchmark::State& state) {
  const int pet = static_cast<int>(state.range(0));
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  state.SetLabel(CareRoom::petName(pet));
  try {
    WindowBench window(width, height);
    CareRoom room(pet, window.stageWidth(), window.stageHeight());
    window.attach(*room.host);
    room.open();
    window.move(room.middle);
    window.press(room.middle);
    window.frame();
    if (!room.takeShower()) {
      state.SkipWithError("the shower is not in hand");
      return;
    }
    const auto look = room.level->character();
    long frames = 0;
    const auto play = [&] {
      if (frames % kBurstFrames == 0) look->showParticles();
      window.move(room.sweep(static_cast<double>(frames++) / 60));
      window.frame();
    };
    while (frames < kWarmFrames)
      play();
    for (auto _ : state)
      play();
    window.release(room.sweep(static_cast<double>(frames) / 60));
    window.frame();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

BENCHMARK(BM_CareRoomInWindow)
    ->ArgNames({"pet", "w", "h"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1920}, {1080}})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {2732}, {2048}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(240)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
