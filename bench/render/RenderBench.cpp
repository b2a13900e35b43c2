#include <benchmark/benchmark.h>

#include "CareStageScene.h"
#include "runtime/display/Image.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Damage.h"
#include "runtime/render/Renderer.h"

namespace {

// One full frame of the care stage: clear, then draw the whole tree. Real time, since the
// banded frames are drawn on several threads.
void BM_CareStageFrame(benchmark::State& state) {
  rt::installCairoTextMeasurer();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  CareStageScene scene(width, height);
  rt::Image frame(width, height);
  const int threads = state.range(3) ? rt::Renderer::defaultThreads() : 1;
  rt::Renderer renderer(static_cast<rt::Renderer::Cache>(state.range(2)), threads);
  for (auto _ : state) {
    scene.step();
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
    renderer.draw(frame, scene.root(), {});
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["threads"] = threads;
}

BENCHMARK(BM_CareStageFrame)
    ->ArgNames({"w", "h", "cache", "threaded"})
    ->ArgsProduct({{1024}, {768}, {0, 1, 2}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A frame as the window draws it, with the frame kept or not: the whole stage drawn every frame
// as before (kept = 0), or only the tiles that changed (kept = 1). The scene moves as a busy care
// stage does (motion 2), by one particle (1), or not at all (0). Pictures are kept of shapes
// (cache = 1) or also of whole subtrees (2).
void BM_CareStageKeptFrame(benchmark::State& state) {
  rt::installCairoTextMeasurer();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool kept = state.range(2) != 0;
  const auto motion = state.range(3);
  CareStageScene scene(width, height);
  rt::Image frame(width, height, 0xffffffff);
  rt::Renderer renderer(static_cast<rt::Renderer::Cache>(state.range(4)),
                        rt::Renderer::defaultThreads());
  rt::DamageTracker tracker;
  double redrawn = 0;
  for (auto _ : state) {
    if (motion == 2) scene.step();
    if (motion == 1) scene.nudge();
    if (kept) {
      const rt::Damage damage = tracker.update(scene.root(), {}, width, height);
      renderer.draw(frame, scene.root(), {}, damage, 0xffffffff);
      redrawn += damage.share();
    } else {
      std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
      renderer.draw(frame, scene.root(), {});
      redrawn += 1;
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations());
}

BENCHMARK(BM_CareStageKeptFrame)
    ->ArgNames({"w", "h", "kept", "motion", "cache"})
    ->ArgsProduct({{1920}, {1080}, {0, 1}, {0, 1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
