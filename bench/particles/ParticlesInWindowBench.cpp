// Particles of the game's own presets as the player's window shows them: the star blast, the
// angled stars, the gallery blast, the ice and the earth crumbs, each streaming steadily from
// points spread over the screen on the tools layer of an empty game, together holding 100, 1,000
// or 5,000 live particles. Every frame is the window's own (events, the game's frame on the
// window's 60 Hz clock, the damage found, the renderer, the copy into the window's surface);
// allocs/frame counts what a frame allocates (operator new is counted in ParticleBench.cpp).
#include <benchmark/benchmark.h>

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

#include "../GameBenchStage.h"
#include "../WindowBench.h"
#include "components/display/Displayer.h"
#include "components/particlefx/AngledCartoonStarsEffect.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/particlefx/EarthCrumblesEffect.h"
#include "components/particlefx/GalleryBlastCartoonStarsEffect.h"
#include "components/particlefx/IceCrumblesEffect.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/particles/ParticleRenderer.h"
#include "runtime/particles/Steady.h"

std::size_t countedAllocations();

namespace {

constexpr int kColumns = 5, kRows = 3;
constexpr int kWarmFrames = 150;

std::shared_ptr<rt::Emitter> preset(int i) {
  switch (i % 5) {
    case 0:
      return std::make_shared<BlastCartoonStarsEffect>();
    case 1:
      return std::make_shared<AngledCartoonStarsEffect>();
    case 2:
      return std::make_shared<GalleryBlastCartoonStarsEffect>();
    case 3:
      return std::make_shared<IceCrumblesEffect>();
    default:
      return std::make_shared<EarthCrumblesEffect>();
  }
}

std::size_t live(const std::vector<std::shared_ptr<rt::Emitter>>& emitters) {
  std::size_t n = 0;
  for (const auto& e : emitters)
    n += e->particles().size();
  return n;
}

void BM_ParticlesInWindow(benchmark::State& state) {
  const auto wanted = static_cast<double>(state.range(0));
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  try {
    WindowBench window(width, height);
    const auto host = gameBenchStage("particles", window.stageWidth(), window.stageHeight());
    DisplayUtils::computeRescaleFactors(window.stageWidth(), window.stageHeight(), 132);
    Displayer::getInstance()->resize();
    host->addFrameStep([](double dt) { rt::anim::advance(dt); });
    window.attach(*host);
    host->runFrames(1);

    const auto renderer = rt::make<rt::ParticleRenderer>();
    Displayer::getInstance()->addChildToLayer(renderer, Displayer::TOOLS_LAYER);
    const double designWidth = window.stageWidth() * 768.0 / window.stageHeight();
    std::vector<std::shared_ptr<rt::Emitter>> emitters;
    std::vector<std::shared_ptr<rt::Steady>> counters;
    for (int i = 0; i < kColumns * kRows; ++i) {
      auto emitter = preset(i);
      auto counter = std::make_shared<rt::Steady>(wanted / (kColumns * kRows));
      emitter->setCounter(counter);
      renderer->addEmitter(emitter);
      emitter->setPosition(designWidth * (i % kColumns + 0.5) / kColumns,
                           768.0 * (i / kColumns + 0.5) / kRows);
      emitter->start();
      emitters.push_back(emitter);
      counters.push_back(counter);
    }
    const auto warm = [&] {
      for (int i = 0; i < kWarmFrames; ++i)
        window.frame();
    };
    // Each preset lives its own time: the rates are set so that the count holds at the number
    // wanted, a second warming settling it.
    warm();
    for (int pass = 0; pass < 2; ++pass) {
      const double now = static_cast<double>(live(emitters));
      if (now <= 0) break;
      for (const auto& c : counters)
        c->setRate(c->rate() * wanted / now);
      warm();
    }
    const std::size_t before = countedAllocations();
    double counted = 0;
    for (auto _ : state) {
      window.frame();
      counted += static_cast<double>(live(emitters));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["live"] = counted / frames;
    state.counters["allocs/frame"] = static_cast<double>(countedAllocations() - before) / frames;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

BENCHMARK(BM_ParticlesInWindow)
    ->ArgNames({"n", "w", "h"})
    ->ArgsProduct({{100, 1000, 5000}, {1920}, {1080}})
    ->ArgsProduct({{1000}, {2732}, {2048}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
