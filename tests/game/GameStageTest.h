#pragma once

#include <filesystem>
#include <memory>

#include "GameTest.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"

// The game's art, sounds and layers on a headless stage of the given size, its clocks driven by
// the host's virtual frames; for testing one piece of the game without the whole start-up.
class GameStageTest : public GameTest {
 protected:
  void startStage(int width, int height) {
    host = std::make_unique<rt::HeadlessHost>(width, height, 132);
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AppData::getInstance()->measureScreen(width, height);
    DisplayUtils::computeRescaleFactors(width, height, 132);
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

  std::unique_ptr<rt::HeadlessHost> host;
  std::shared_ptr<rt::RecordingBackend> sound;
};
