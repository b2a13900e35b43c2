#pragma once

#include <filesystem>
#include <memory>

#include "GameTest.h"
#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/SoundManager.h"

// The game's art, sounds, layers and button registry on a 1024 x 768 headless stage (layer scale
// 1, so design units are stage pixels), its clocks driven by the host's virtual frames.
class UiStageTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    host = std::make_unique<rt::HeadlessHost>(1024, 768, 132);
    rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
    AssetFactory::setBlueprint(Blueprint_SD::getInstance());
    AppData::getInstance()->measureScreen(1024, 768);
    DisplayUtils::computeRescaleFactors(1024, 768, 132);
    sound = std::make_shared<rt::RecordingBackend>();
    rt::SoundManager::getInstance().setBackend(sound);
    SoundBootstrap::getInstance();
    host->addFrameStep([](double dt) { rt::anim::advance(dt); });
    host->addFrameStep([](double dt) { rt::SoundManager::getInstance().update(dt); },
                       rt::FramePhase::AfterLogic);
    host->stage()->addChild(Displayer::getInstance());
    Displayer::getInstance()->resize();
    ui = GenericUI::getInstance();
    layer(Displayer::UI_LAYER)->addChild(ui);
  }

  std::shared_ptr<rt::Container> layer(const char* name) const {
    return Displayer::getInstance()->getLayer(name);
  }
  static bool takesInput(const rt::Container& c) { return c.mouseEnabled() && c.mouseChildren(); }
  // Names of the layers that ignore input.
  std::vector<std::string> blockedLayers() const {
    std::vector<std::string> blocked;
    for (const auto& l : Displayer::getInstance()->layers())
      if (!takesInput(*l)) blocked.push_back(l->name());
    return blocked;
  }
  // How often the key was started on the recording backend.
  int starts(const std::string& key) const {
    int n = 0;
    for (const auto& e : sound->events())
      n += e.action == rt::RecordingBackend::Action::Start && e.key == key ? 1 : 0;
    return n;
  }
  // The centre of an object on the stage.
  static rt::Point centreOf(const rt::DisplayObject& object) {
    const auto b = object.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // The first descendant of that type, depth first.
  template <class T>
  static std::shared_ptr<T> find(const rt::Container& root) {
    for (const auto& child : root.children()) {
      if (auto hit = std::dynamic_pointer_cast<T>(child)) return hit;
      if (const auto* c = dynamic_cast<const rt::Container*>(child.get()))
        if (auto hit = find<T>(*c)) return hit;
    }
    return nullptr;
  }

  std::unique_ptr<rt::HeadlessHost> host;
  std::shared_ptr<rt::RecordingBackend> sound;
  std::shared_ptr<GenericUI> ui;
};
