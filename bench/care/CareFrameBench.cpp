// Synthetic: the parts of the busiest care frame without the window, to tell the cost of the
// game's frame (draw = 0) from the renderer's (draw = 1, the picture redrawn where it changed,
// with no copy into a window). The frame the player sees is BM_CareRoomInWindow.
#include <benchmark/benchmark.h>

#include "CareRoom.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Damage.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int CHIPMUNK = 4;
// A burst of stars on the pet lasts about this many frames; a new one starts as it ends.
constexpr long BURST_FRAMES = 60;

// One frame of the chipmunk's room on the virtual clock: the shower held and swept over it, a
// star burst always playing.
void BM_Synthetic_CareFrameNoWindow(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool draw = state.range(2) != 0;
  CareRoom room(CHIPMUNK, width, height);
  rt::StageHost& host = *room.host;

  rt::Image frame(width, height, 0xffffffff);
  rt::Renderer drawer(rt::Renderer::Cache::Shapes, rt::Renderer::defaultThreads());
  rt::DamageTracker damage;
  if (draw)
    host.setDrawStep([&](const rt::Stage& s) {
      const rt::Damage changed = damage.update(s, {}, frame.width, frame.height);
      drawer.draw(frame, s, {}, changed, 0xffffffff);
    });

  room.open();
  host.move(room.middle);
  host.press(room.middle);
  if (!room.takeShower()) {
    state.SkipWithError("the shower is not in hand");
    return;
  }
  const auto pet = room.level->character();
  long n = 0;
  for (auto _ : state) {
    if (n % BURST_FRAMES == 0) pet->showParticles();
    host.move(room.sweep(static_cast<double>(n++) * rt::StageHost::kFrameSeconds));
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

BENCHMARK(BM_Synthetic_CareFrameNoWindow)
    ->ArgNames({"w", "h", "draw"})
    ->ArgsProduct({{1024}, {768}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
