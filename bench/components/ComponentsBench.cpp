#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameBenchStage.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/ParticleComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/TailWaggingComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "data/AppData.h"
#include "runtime/anim/Clock.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"

namespace {

std::shared_ptr<rt::Clip> clip(const std::string& name, double x = 0, double y = 0, double r = 0) {
  auto out = rt::make<rt::Clip>();
  out->setName(name);
  out->setPosition(x, y);
  // With the default r of 0 the clip stays empty: it has a name and a place but no area. The disc
  // is centred on the clip's own origin, so x and y are its centre.
  if (r > 0) {
    auto disc = rt::make<rt::Shape>();
    disc->addPath().circle(0, 0, r).fill = rt::Paint::solid(0xa0683c);
    out->addChild(disc);
  }
  return out;
}

// The puppy's sick look as plain clips: fur, six dirt and six wetness spots, fleas, two wounds,
// three infected spots, the mouth and the bandage area; its healthy look's eyes and tail.
std::shared_ptr<rt::Clip> puppyLook() {
  auto look = clip("sick");
  look->addChild(clip("showerHotspot", 200, 200, 180));
  // Dirt lies at x 120, 150 and so on to 270, with wetness 40 lower. The tool's path in the
  // benchmark stops at both heights, 180 and 220.
  for (int i = 0; i < 6; ++i) {
    look->addChild(clip("dirt_" + std::to_string(i), 120 + 30 * i, 180, 18));
    look->addChild(clip("wetness_" + std::to_string(i), 120 + 30 * i, 220, 25));
  }
  for (int i = 0; i < 3; ++i)
    look->addChild(clip("fleas_" + std::to_string(i), 200 + 10 * i, 150));
  look->addChild(clip("fleasHotspot", 200, 150, 40));
  look->addChild(clip("sprayTutHotspot"));
  for (int i = 0; i < 2; ++i)
    look->addChild(clip("wound_" + std::to_string(i), 180 + 40 * i, 260, 15));
  for (int i = 0; i < 3; ++i)
    look->addChild(clip("infection_" + std::to_string(i), 160 + 40 * i, 300, 15));
  look->addChild(clip("mouthHotspot", 300, 120, 20));
  look->addChild(clip("mouthTutHotspot"));
  look->addChild(clip("bandagesHotspot", 250, 320, 30));
  look->addChild(clip("ghostBandages"));
  look->addChild(clip("bandagesContainer", 250, 320));
  look->addChild(clip("eyesClosed"));
  look->addChild(clip("tail", 350, 250));
  return look;
}

// One frame of every component of the puppy with a tool held over the fur: the sponge, the
// shower, the towel, the flea spray, the syringe, the disinfectant, the thermometer and the
// bandage each ask their component once, and the clock moves the blinking and the tail on.
void BM_PuppyFrameWithAToolHeld(benchmark::State& state) {
  const auto host = gameBenchStage("components", 1536, 1152);

  const auto look = puppyLook();
  look->setPosition(300, 200);
  host->stage()->addChild(look);
  auto showering = rt::create<ShoweringComponent>(look);
  auto wetting = rt::create<WettingComponent>(look);
  // Takes the two components made just above, so it has to come after them.
  auto checker = rt::create<DirtCheckerComponent>(look, showering, wetting);
  auto fleas = rt::create<FleasComponent>(look);
  auto injection = rt::create<InjectionComponent>(look);
  auto infection = rt::create<InfectionComponent>(look);
  auto thermo = rt::create<ThermoComponent>(look);
  BandageList pieces = {clip("piece_0"), clip("piece_1"), clip("piece_2")};
  auto bandages =
      rt::create<BandagesComponent>(look, std::string("tools.dog_bandage_icon"), std::move(pieces));
  auto blinking = rt::create<BlinkingComponent>(look);
  auto tail = rt::create<TailWaggingComponent>(look);
  auto stars = rt::create<ParticleComponent>(look, std::string("sound.stars_caring_1"));
  stars->addEmitter(std::make_shared<BlastCartoonStarsEffect>());

  auto hotspot = clip("hotspot", 0, 0, 30);
  host->stage()->addChild(hotspot);
  // Read only once gameBenchStage has measured the screen.
  const double scale = AppData::getInstance()->appScaleY;
  int frame = 0;
  for (auto _ : state) {
    // The tool wanders over the fur, as a finger does.
    const double lookX = 120 + (frame % 60) * 3, lookY = 180 + (frame % 7) * 20;
    // lookX runs from 120 to 297 and lookY from 180 to 300, which stays inside the fur's disc of
    // radius 180 around (200, 200). 60 and 7 share no factor, so the path repeats after 420
    // frames. Frame 61 gives 123 and 280, and adding the look's own position of (300, 200) puts
    // the hotspot at (423, 480).
    hotspot->setPosition(300 + lookX, 200 + lookY);
    // The same place divided by the screen scale, for the calls that take a point instead of the
    // hotspot clip.
    const rt::Point tool{(300 + lookX) / scale, (200 + lookY) / scale};
    // tool is const and used by several calls below, so this call gets a copy of its own.
    rt::Point sponge = tool;
    showering->addBubble(sponge);
    checker->checkDirt();
    showering->clearBubbles(*hotspot);
    wetting->doWash(*hotspot);
    wetting->doWipe(tool);
    fleas->doSpray(*hotspot);
    fleas->update(1.0 / 60);
    benchmark::DoNotOptimize(injection->doInjection(tool));
    injection->reset();
    infection->doHeal(tool);
    rt::Point thermometer = tool;
    benchmark::DoNotOptimize(thermo->checkCollision(thermometer));
    thermo->reset();
    benchmark::DoNotOptimize(bandages->canBandage(tool));
    rt::anim::advance(1.0 / 60);
    ++frame;
  }
  // Taken after the loop, so it adds nothing to the measured time, and before the reset.
  state.counters["bubbles"] = static_cast<double>(showering->getBubbles().size());
  rt::resetAll();
}
BENCHMARK(BM_PuppyFrameWithAToolHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
