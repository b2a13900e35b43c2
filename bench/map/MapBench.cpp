#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "components/ScrollableLevelSelect.h"
#include "components/display/Displayer.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Image.h"
#include "runtime/host/StageHost.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Damage.h"
#include "runtime/render/Renderer.h"

namespace {

// One frame of the map screen while the player drags it to and fro (scrolling = 1) or holds it
// still (0): input, clocks, the scroller's step, then the stage drawn.
void BM_MapScrollFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-map";
  std::filesystem::create_directories(folder);
  AppData::setDataFolder(folder);
  rt::StageHost host(width, height, 132);
  rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
  AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  AppData::getInstance()->measureScreen(width, height);
  SoundBootstrap::getInstance();
  host.addFrameStep([](double dt) { rt::anim::advance(dt); });
  host.stage()->addChild(Displayer::getInstance());
  Displayer::getInstance()->resize();

  const auto map = LevelSelectMap::create();
  const auto scroller = ScrollableLevelSelect::create(map, true, false);
  scroller->setLimit(map->getWidth());
  const auto helicopter = rt::make<MovingHelicopter>();
  helicopter->setPosition(240, 700);
  const auto shadow = AssetFactory::getAsset("map.helicopter_shadow_view", 240, 700);
  map->addChildUnderMenus(shadow);
  scroller->addHelicopter(helicopter);
  helicopter->start();
  Displayer::getInstance()->addChildToLayer(scroller, Displayer::MENU_LAYER);
  host.stage()->enterFrame().add(scroller, [s = scroller.get()] { s->update(0); });
  host.runFrames(90);

  rt::Image frame(width, height, 0xffffffff);
  // Drawn as the window draws: shape cache on, bands on the worker threads; the frame kept and
  // only its damage redrawn (kept = 1), or drawn whole every frame: cleared first, as before
  // (kept = 0), or cleared by the renderer but where an opaque background hides it (kept = 2).
  // The pictures kept between frames: of shapes (cache = 1) or also of whole subtrees (2).
  rt::Renderer renderer(static_cast<rt::Renderer::Cache>(state.range(4)),
                        rt::Renderer::defaultThreads());
  rt::DamageTracker tracker;
  const auto kept = state.range(2);
  const bool scrolling = state.range(3) != 0;
  const double y = height * 0.5;
  host.press({width * 0.5, y});
  long i = 0;
  double redrawn = 0;
  for (auto _ : state) {
    if (scrolling) host.move({width * (0.5 + 0.3 * std::sin(static_cast<double>(i++) / 30)), y});
    if (kept == 1) {
      const rt::Damage damage = tracker.update(*host.stage(), {}, width, height);
      renderer.draw(frame, *host.stage(), {}, damage, 0xffffffff);
      redrawn += damage.share();
    } else if (kept == 2) {
      renderer.draw(frame, *host.stage(), {}, rt::Damage::all(width, height), 0xffffffff);
      redrawn += 1;
    } else {
      std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
      renderer.draw(frame, *host.stage(), {});
      redrawn += 1;
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations());
  host.release({width * 0.5, y});
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_MapScrollFrame)
    ->ArgNames({"w", "h", "kept", "scrolling", "cache"})
    ->ArgsProduct({{1024}, {768}, {0, 1, 2}, {1}, {1, 2}})
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}, {0, 1}, {1, 2}})
    ->ArgsProduct({{2732}, {2048}, {1}, {1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
