#pragma once

#include <string>
#include <vector>

#include "GameStageTest.h"
#include "components/ui/GenericUI.h"
#include "runtime/display/Stage.h"

// The game's art, sounds, layers and button registry on a 1024 x 768 headless stage (layer scale
// 1, so design units are stage pixels), its clocks driven by the host's virtual frames.
class UiStageTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
    ui = GenericUI::getInstance();
    layer(Displayer::UI_LAYER)->addChild(ui);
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

  std::shared_ptr<GenericUI> ui;
};
