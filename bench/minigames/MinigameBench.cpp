/*
 * Times a full frame, game step and drawing together, for five minigames held at a heavy load.
 * Each benchmark resets the global state, makes a data folder, starts its level through
 * startOnStage and runs thirty untimed frames. It then passes runFrames a callback that tops the
 * scene up before every timed frame, because the game keeps using up or moving what is on screen.
 * The host and the level live in an inner block, so they are released before the closing reset and
 * the removal of the folder.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "components/display/Displayer.h"
#include "components/particlefx/TestCartoonStarsEffect.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "levels/LevelManager.h"
#include "levels/minigames/bunnyminigame/BunnyMinigame.h"
#include "levels/minigames/bunnyminigame/CarrotCart.h"
#include "levels/minigames/bunnyminigame/CarrotPool.h"
#include "levels/minigames/bunnyminigame/MoundMatrix.h"
#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "levels/minigames/chipmunkminigame/LightButtons.h"
#include "levels/minigames/kittyminigame/BalloonPool.h"
#include "levels/minigames/kittyminigame/Kitty.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "levels/minigames/ponyminigame/Hammer.h"
#include "levels/minigames/ponyminigame/HorseshoePool.h"
#include "levels/minigames/ponyminigame/PonyMinigame.h"
#include "levels/minigames/puppyminigame/FoodBowl.h"
#include "levels/minigames/puppyminigame/FoodPool.h"
#include "levels/minigames/puppyminigame/PuppyMinigame.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Image.h"
#include "runtime/host/StageHost.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/particles/ParticleRenderer.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Renderer.h"
#include "runtime/sound/SoundManager.h"

namespace {

// Shared by the host, the screen measurements and the image drawn into, which have to agree on the
// size.
constexpr int WIDTH = 1920, HEIGHT = 1080;

// The game's layers, buttons and clocks on a headless stage, the level run every frame as the
// tick runs it, and the level started the way the map starts it.
template <class Level>
std::shared_ptr<Level> startOnStage(rt::StageHost& host, const std::filesystem::path& folder,
                                    const char* id) {
  // Set before the first AppData::getInstance() call in this function, so the instance is not
  // asked for until its folder is known.
  AppData::setDataFolder(folder);
  rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
  AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  AppData::getInstance()->measureScreen(WIDTH, HEIGHT);
  DisplayUtils::computeRescaleFactors(WIDTH, HEIGHT, 132);
  SoundBootstrap::getInstance();
  host.addFrameStep([](double dt) { rt::anim::advance(dt); });
  // Runs after the clock step above. The manager is looked up on every frame, so the step can be
  // registered before any level exists.
  host.addFrameStep([](double dt) { LevelManager::getInstance()->update(dt); },
                    rt::FramePhase::AfterLogic);
  host.stage()->addChild(Displayer::getInstance());
  Displayer::getInstance()->resize();
  Displayer::getInstance()->getLayer(Displayer::UI_LAYER)->addChild(GenericUI::getInstance());
  auto level = rt::create<Level>();
  // The id has to be in place before the manager gets the level, since setLevel below selects by
  // that same id.
  level->setId(id);
  LevelManager::getInstance()->setLevels({level});
  LevelManager::getInstance()->setLevel(id);
  LevelManager::getInstance()->startLevel();
  return level;
}

// One frame: the game's step and the whole stage drawn as the window draws it, keeping pictures
// of shapes (cache = 1) or also of whole subtrees (2).
template <class Busy>
void runFrames(benchmark::State& state, rt::StageHost& host, Busy keepBusy) {
  // One image and one renderer serve all iterations, so pictures the renderer keeps from one frame
  // can be used in the next.
  rt::Image frame(WIDTH, HEIGHT);
  rt::Renderer renderer(static_cast<rt::Renderer::Cache>(state.range(0)),
                        rt::Renderer::defaultThreads());
  for (auto _ : state) {
    // Topping up is inside the timed loop, so its cost counts as part of the frame. It comes
    // before the game's step, which therefore sees the full load.
    keepBusy();
    host.runFrames(1);
    // The image still holds the previous frame, and no damage is passed to draw, so the whole
    // picture is cleared to opaque white first.
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
    renderer.draw(frame, *host.stage(), {});
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

// Twelve pieces of food in the air at once and a star burst over the puppy.
void BM_PuppyBusyFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-puppy";
  std::filesystem::create_directories(folder);
  {
    rt::StageHost host(WIDTH, HEIGHT, 132);
    const auto game = startOnStage<PuppyMinigame>(host, folder, "level.puppy_minigame");
    const auto renderer = rt::make<rt::ParticleRenderer>();
    const auto stars = std::make_shared<TestCartoonStarsEffect>();
    renderer->addEmitter(stars);
    stars->setPosition(PuppyMinigame::BURST_X, PuppyMinigame::BURST_Y);
    Displayer::getInstance()->addChildToLayer(renderer, Displayer::BACKGROUND_LAYER);
    host.runFrames(30);
    long i = 0;
    runFrames(state, host, [&] {
      const auto& pool = game->getPool();
      // Ends because each generated item joins inPlay(). An even count gives a hot dog at x 400,
      // an odd one a burger at 900. The count is read again for the height, now with the new item
      // in it: filling an empty pool puts the first at y 60 and the twelfth at 720.
      while (pool->inPlay().size() < 12) {
        const bool left = pool->inPlay().size() % 2 == 0;
        pool->generateFoodItem(left ? FoodBowl::HOTDOG_BOWL : FoodBowl::BURGER_BOWL,
                               {left ? 400.0 : 900.0, 0});
        pool->getLastFoodItem()->setY(60.0 * static_cast<double>(pool->inPlay().size()));
      }
      // Starts a burst on the first timed frame and on every 60th after it.
      if (i++ % 60 == 0) stars->start();
    });
  }
  // The block has closed, so the local host, game and stars are already released; the folder goes
  // last.
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

// The belt full of shoes, the hammer striking and the machine blinking.
void BM_PonyBusyFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-pony";
  std::filesystem::create_directories(folder);
  {
    rt::StageHost host(WIDTH, HEIGHT, 132);
    const auto game = startOnStage<PonyMinigame>(host, folder, "level.horsey_minigame");
    host.runFrames(30);
    runFrames(state, host, [&] {
      // Every shoe is put back in its place before each step, so the belt can't carry it further
      // than one frame's travel. Places run leftwards 200 apart: 1300, 1100, 900. The number of
      // shoes is whatever the game itself has put in play.
      const auto& items = game->getPool()->inPlay();
      for (std::size_t k = 0; k < items.size(); ++k)
        items[k]->setX(1300 - 200.0 * static_cast<double>(k));
      // A strike under way is left to finish; the next one starts on the first frame that finds
      // the hammer idle.
      if (!game->getHammer()->isActive) game->getHammer()->doAction();
    });
  }
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

// A dozen balloons sinking at once, the cat jumping and the wheels turning.
void BM_KittyBusyFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-kitty";
  std::filesystem::create_directories(folder);
  {
    rt::StageHost host(WIDTH, HEIGHT, 132);
    const auto game = startOnStage<KittyMinigame>(host, folder, "level.kitty_minigame");
    host.runFrames(30);
    long i = 0;
    runFrames(state, host, [&] {
      const auto& pool = game->getPool();
      while (pool->inPlay().size() < 12) {
        // Columns fill in turn. With 11 balloons in play the column is 2, so the twelfth gets the
        // points (1000, 80) and (960, 340).
        const int column = static_cast<int>(pool->inPlay().size() % 3);
        pool->generateBalloonItem(column, {300.0 + 350 * column, 80}, {300.0 + 330 * column, 340});
      }
      // i++ stands before the check of isBurned, so the count goes on while the cat is burned and
      // a jump missed then waits for the next multiple of 30.
      if (i++ % 30 == 0 && !game->getKitty()->isBurned) game->getKitty()->doInteraction();
    });
  }
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

// Every stone lit and the chipmunk dancing under the swaying lights.
void BM_ChipmunkBusyFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-chipmunk";
  std::filesystem::create_directories(folder);
  {
    rt::StageHost host(WIDTH, HEIGHT, 132);
    const auto game = startOnStage<ChipmunkMinigame>(host, folder, "level.chipmunk_minigame");
    host.runFrames(30);
    runFrames(state, host, [&] {
      // Only stones that have gone out are lit again, so a highlight still showing is not
      // restarted.
      for (const auto& stone : game->getStones()->getButtons())
        if (!stone->isLit) stone->showHighlight();
    });
  }
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

// A carrot in every mound, the mole about and the bunny eating from the cart.
void BM_BunnyBusyFrame(benchmark::State& state) {
  rt::resetAll();
  rt::installCairoTextMeasurer();
  const auto folder = std::filesystem::temp_directory_path() / "mossmend-bench-bunny";
  std::filesystem::create_directories(folder);
  {
    rt::StageHost host(WIDTH, HEIGHT, 132);
    const auto game = startOnStage<BunnyMinigame>(host, folder, "level.bunny_minigame");
    host.runFrames(30);
    // A pool of the benchmark's own, so filling the mounds takes nothing from the game's carrots.
    // It is declared outside the callback to last through all the frames.
    CarrotPool spare;
    runFrames(state, host, [&] {
      const auto& field = game->getField();
      // areMoundsFull is read afresh on each pass, and adding carrots is what brings the loop to
      // its end.
      while (!field->areMoundsFull)
        field->addCarrotToMound(spare.generateItem());
      // One carrot at a time, and only once the cart is empty.
      if (game->getCart()->count() == 0) game->getCart()->addCarrotToCart();
    });
  }
  rt::resetAll();
  std::filesystem::remove_all(folder);
}

// Each Arg reaches runFrames as state.range(0) and picks the renderer's cache. Wall time is
// reported because the renderer is given several threads, whose work the main thread's CPU time
// would leave out.
BENCHMARK(BM_KittyBusyFrame)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChipmunkBusyFrame)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BunnyBusyFrame)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PuppyBusyFrame)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PonyBusyFrame)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
