#include <benchmark/benchmark.h>

#include "CareStageScene.h"
#include "runtime/display/Image.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Renderer.h"

namespace {

// One full frame of the care stage: clear, then draw the whole tree.
void BM_CareStageFrame(benchmark::State& state) {
  rt::installCairoTextMeasurer();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  CareStageScene scene(width, height);
  rt::Image frame(width, height);
  rt::Renderer renderer(static_cast<rt::Renderer::Cache>(state.range(2)));
  for (auto _ : state) {
    scene.step();
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
    renderer.draw(frame, scene.root(), {});
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

BENCHMARK(BM_CareStageFrame)
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
