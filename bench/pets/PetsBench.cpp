/*
 * Times two costs of the pets: building one care pet from its art, and running and drawing a frame
 * of the gallery that shows them all. The first picks a row of a table pairing an art key with a
 * factory, and makes and drops a pet on each iteration. The second fills the saved data, puts the
 * gallery on a stage, lets it run, then times frames. Both work on a bench stage held for the
 * whole benchmark and call resetAll at the end, while that stage still exists.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "../GameBenchStage.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "levels/gallery/SavedPetsGallery.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Image.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Renderer.h"

namespace {

using Make = std::function<std::shared_ptr<CarePet>(std::shared_ptr<rt::Clip>)>;

// Gives every pet class the same callable type, so that classes with different constructors'
// owners can sit in one table.
template <class Pet>
Make maker() {
  return [](std::shared_ptr<rt::Clip> view) { return rt::create<Pet>(std::move(view)); };
}

struct PetRow {
  const char* view;
  Make make;
};

// The benchmark's argument indexes this table directly, so the range 0 to 5 registered below must
// change with the number of rows.
const PetRow kPets[] = {
    {"character.dog_character_view", maker<PuppyCharacter>()},
    {"character.cat_character_view", maker<KittyCharacter>()},
    {"character.horse_character_view", maker<PonyCharacter>()},
    {"character.rabbit_character_view", maker<BunnyCharacter>()},
    {"character.chipmunk_character_view", maker<ChipmunkCharacter>()},
    {"character.bear_character_view", maker<BearCharacter>()},
};

// A care pet made from its art and assembled, as the care level does at each care stage: the
// view clip made by key, then every component, circle and quest of its table.
void BM_CarePetCreated(benchmark::State& state) {
  const auto host = gameBenchStage("pets", 1024, 768);
  const auto& row = kPets[state.range(0)];
  for (auto _ : state) {
    // Fetching the view is part of the timed work, and so is releasing the pet, which goes out of
    // scope at the end of each iteration.
    auto pet = row.make(AssetFactory::getAsset(row.view));
    benchmark::DoNotOptimize(pet.get());
  }
  state.SetLabel(row.view);
  rt::resetAll();
}
BENCHMARK(BM_CarePetCreated)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One frame of the gallery screen's scene at 1920 x 1080 with every picture unlocked and
// dressed: clocks (the blinkers) and the whole stage drawn.
void BM_GalleryFrame(benchmark::State& state) {
  rt::installCairoTextMeasurer();
  const int width = 1920, height = 1080;
  const auto host = gameBenchStage("gallery", width, height);
  // Added before the first runFrames so that the warm-up frames advance the animation clock too.
  host->addFrameStep([](double dt) { rt::anim::advance(dt); });
  const auto data = AppData::getInstance();
  for (int level = 0; level < 11; ++level)
    data->storeLevelCompletion(level, true);
  // Clothing and accessory indices run one apart, so the pets differ: pet 4 gets clothing 1 and
  // accessory 2. This is stored before the gallery is created further down.
  for (int pet = 0; pet < 6; ++pet) {
    data->storeCharacterClothing(pet, pet % 3);
    data->storeCharacterAccesory(pet, (pet + 1) % 3);
  }
  Displayer::getInstance()->addChildToLayer(DisplayUtils::getAsset("GalleryBackgroundView"),
                                            Displayer::BACKGROUND_LAYER);
  Displayer::getInstance()->addChildToLayer(rt::create<SavedPetsGallery>(),
                                            Displayer::BACKGROUND_LAYER);
  // Thirty untimed frames run first, keeping the gallery's opening frames out of the measurement.
  host->runFrames(30);
  rt::Image frame(width, height, 0xffffffff);
  rt::Renderer renderer(rt::Renderer::Cache::Shapes, rt::Renderer::defaultThreads());
  for (auto _ : state) {
    host->runFrames(1);
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xffffffff);
    renderer.draw(frame, *host->stage(), {});
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  rt::resetAll();
}
// Wall time is used because the renderer is given a thread count, and the main thread's CPU time
// would miss work done on others.
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
