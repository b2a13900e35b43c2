#pragma once

#include <cmath>
#include <filesystem>
#include <memory>

#include "GameTest.h"
#include "app/RuntimeSetup.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/host/StageHost.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"

// The game's art, sounds and layers on a headless stage of the given size, its clocks driven by
// the host's virtual frames; for testing one piece of the game without the whole start-up.
class GameStageTest : public GameTest {
 protected:
  // A screen of that size; one narrower than 4:3 shows a 4:3 stage as wide as it, as the game does.
  void startStage(int screenWidth, int screenHeight) {
    const rt::StageFit fit = app::stageOnScreen(screenWidth, screenHeight);
    const int width = fit.width, height = fit.height;
    host = std::make_unique<rt::StageHost>(width, height, 132);
    host->setScreen(fit);
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AppData::getInstance()->measureScreen(width, height);
    DisplayUtils::computeRescaleFactors(width, height, 132, std::hypot(screenWidth, screenHeight));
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

  std::unique_ptr<rt::StageHost> host;
  std::shared_ptr<rt::RecordingBackend> sound;
};
