#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "../GameBenchStage.h"
#include "characters/GenericCharacter.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Damage.h"
#include "runtime/render/Renderer.h"
#include "runtime/sound/SoundManager.h"
#include "states/levelstates/CareState.h"
#include "tools/GenericTool.h"

namespace {

constexpr int CHIPMUNK = 4;
// A burst of stars on the pet lasts about this many frames; a new one starts as it ends.
constexpr long BURST_FRAMES = 60;

// One frame of the busiest care room: the chipmunk, the shower held and swept over it, a star
// burst always playing. The frame is what the window runs: the finger's move, the clock, the
// level's frame (the care stage hands the shower to the pet's components, the pet runs its own
// frame) and, with draw = 1, the picture redrawn where it changed as the window does.
void BM_BusiestCareFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool draw = state.range(2) != 0;
  rt::installCairoTextMeasurer();
  const auto stage = gameBenchStage("care", width, height);
  rt::StageHost& host = *stage;
  DisplayUtils::computeRescaleFactors(width, height, 132);
  host.addFrameStep([](double dt) { rt::anim::advance(dt); });
  host.addFrameStep([](double dt) { rt::SoundManager::getInstance().update(dt); },
                    rt::FramePhase::AfterLogic);

  const LevelCreator levels;
  std::shared_ptr<CareLevel> level;
  for (const auto& generic : levels.getLevels())
    if (const auto care = std::dynamic_pointer_cast<CareLevel>(generic))
      if (care->careID == CHIPMUNK) level = care;
  host.addFrameStep([level](double dt) { level->update(dt); }, rt::FramePhase::AfterLogic);

  rt::Image frame(width, height, 0xffffffff);
  rt::Renderer drawer(rt::Renderer::Cache::Shapes, rt::Renderer::defaultThreads());
  rt::DamageTracker damage;
  if (draw)
    host.setDrawStep([&](const rt::Stage& s) {
      const rt::Damage changed = damage.update(s, {}, frame.width, frame.height);
      drawer.draw(frame, s, {}, changed, 0xffffffff);
    });

  level->resetLevel();
  level->startLevel();
  level->goToNextState();
  host.runFrames(2);
  const auto pet = level->character();
  const double scale = static_cast<double>(height) / 768;
  const double cx = (pet->x() + 150) * scale, cy = (pet->y() + 250) * scale;
  host.move({cx, cy});
  host.press({cx, cy});
  level->menuClicked.dispatch(ToolsEnum::SHOWER_TOOL);
  const auto care = std::dynamic_pointer_cast<CareState>(level->fsm.current());
  if (!care || !care->getCurrentTool() ||
      care->getCurrentTool()->getID() != ToolsEnum::SHOWER_TOOL) {
    state.SkipWithError("the shower is not in hand");
    return;
  }

  long n = 0;
  for (auto _ : state) {
    if (n % BURST_FRAMES == 0) pet->showParticles();
    const double t = static_cast<double>(n++) * rt::StageHost::kFrameSeconds;
    host.move({cx + 120 * scale * std::sin(t), cy + 60 * scale * std::cos(t * 1.3)});
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

BENCHMARK(BM_BusiestCareFrame)
    ->ArgNames({"w", "h", "draw"})
    ->ArgsProduct({{1024}, {768}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
