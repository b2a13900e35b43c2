#include <benchmark/benchmark.h>

#include "CareStageScene.h"
#include "runtime/display/Image.h"
#include "runtime/render/CairoText.h"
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
    ->ArgsProduct({{1024}, {768}, {0, 1}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
