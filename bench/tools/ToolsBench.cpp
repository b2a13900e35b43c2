#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "../GameBenchStage.h"
#include "components/ToolContact.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "data/ToolsManager.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/host/StageHost.h"
#include "runtime/sound/SoundManager.h"
#include "tools/SprayingTool.h"

namespace {

// The frame cost of the shower held over a pet: the pointer moves and the tool follows, the
// tool's frame cycle steps, and the pet's washing component tests the tool's hotspot against its
// dirt spots, as the care stage does every frame. The pet is plain clips: a body and twelve
// dirt spots drawn as circles.
void BM_HeldShowerOverAPet(benchmark::State& state) {
  const auto stage = gameBenchStage("tools", 1536, 1152);
  rt::StageHost& host = *stage;
  host.addFrameStep([](double dt) { rt::anim::advance(dt); });
  host.addFrameStep([](double dt) { rt::SoundManager::getInstance().update(dt); },
                    rt::FramePhase::AfterLogic);

  const auto pet = rt::make<rt::Clip>();
  pet->setPosition(500, 420);
  std::vector<std::shared_ptr<rt::Shape>> dirt;
  for (int i = 0; i < 12; ++i) {
    auto spot = rt::make<rt::Shape>();
    spot->addPath().circle(0, 0, 22).fill = rt::Paint::solid(0x6b4a2b);
    spot->setPosition(-150 + 27.0 * i, -60 + 10.0 * (i % 4));
    pet->addChild(spot);
    dirt.push_back(spot);
  }
  Displayer::getInstance()->addChildToLayer(pet, Displayer::CHARACTER_LAYER);

  const auto shower = std::dynamic_pointer_cast<SprayingTool>(
      ToolsManager::getInstance()->getTool(ToolsEnum::SHOWER_TOOL));
  host.move({700, 500});
  Displayer::getInstance()->addChildToLayer(shower, Displayer::TOOLS_LAYER);
  shower->activate();

  long frame = 0;
  int washed = 0;
  for (auto _ : state) {
    const double t = static_cast<double>(frame++) * rt::StageHost::kFrameSeconds;
    host.move({700 + 200 * std::sin(t), 500 + 80 * std::cos(t * 1.3)});
    shower->update(rt::StageHost::kFrameSeconds);
    const auto hotspot = shower->getHotspot();
    for (const auto& spot : dirt)
      washed += spot->hitTestObject(*hotspot) ? 1 : 0;
    const rt::Point point = shower->getPoint();
    washed += ToolContact::shapeTest(*pet, point) ? 1 : 0;
  }
  benchmark::DoNotOptimize(washed);
  shower->deactivate();
}
BENCHMARK(BM_HeldShowerOverAPet)->Unit(benchmark::kMicrosecond);

}  // namespace
