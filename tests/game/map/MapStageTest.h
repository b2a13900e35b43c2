#pragma once

#include <filesystem>
#include <memory>

#include "GameTest.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"

// The game's art, sounds and layers on a headless stage of the given size, its clocks driven by
// the host's virtual frames.
class MapStageTest : public GameTest {
 protected:
  void startStage(int width, int height) {
    host = std::make_unique<rt::HeadlessHost>(width, height, 132);
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AppData::getInstance()->measureScreen(width, height);
    sound = std::make_shared<rt::RecordingBackend>();
    rt::SoundManager::getInstance().setBackend(sound);
    SoundBootstrap::getInstance();
    host->addFrameStep([](double dt) { rt::anim::advance(dt); });
    host->addFrameStep([](double dt) { rt::SoundManager::getInstance().update(dt); },
                       rt::FramePhase::AfterLogic);
    host->stage()->addChild(Displayer::getInstance());
    Displayer::getInstance()->resize();
  }

  std::shared_ptr<rt::Container> layer(const char* name) const {
    return Displayer::getInstance()->getLayer(name);
  }
  double layerScale() const { return layer(Displayer::MENU_LAYER)->scaleX(); }

  // Frames until the virtual clock has passed the given seconds since now.
  void waitFor(double seconds) { host->wait(seconds); }
  // Frames until the virtual clock reaches this time, counted from the host's start.
  void waitUntil(double time) {
    while (host->time() + 1e-9 < time)
      host->runFrames(1);
  }
  static constexpr double kFrame = rt::HeadlessHost::kFrameSeconds;

  std::unique_ptr<rt::HeadlessHost> host;
  std::shared_ptr<rt::RecordingBackend> sound;
};
