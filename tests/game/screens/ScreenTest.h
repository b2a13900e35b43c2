#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "harness/GameHarness.h"
#include "runtime/display/Container.h"
#include "runtime/sound/RecordingBackend.h"

// The centre of an object on the stage, in stage pixels.
inline rt::Point centreOf(const rt::DisplayObject& object) {
  const auto b = object.getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

// Bounds in design units of the layer that holds the object.
inline rt::Rect placeOf(const rt::DisplayObject& object) {
  return object.getBounds(object.parent());
}

// The running game on the cover, driven by taps at the places a player sees.
class ScreenTest : public ::testing::Test {
 protected:
  // The press report and a popup's opening are both over by then.
  static constexpr double kReport = 0.35;
  static constexpr double kWindowSettled = 1.0;

  void SetUp() override { h.startToCover(); }

  static std::shared_ptr<GenericButton> button(const char* key) {
    return GenericUI::getInstance()->getButton(key);
  }
  void tapOn(const rt::DisplayObject& object) {
    const auto p = centreOf(object);
    h.tap(p.x, p.y);
  }
  // A shared button tapped and its report waited for.
  void press(const char* key) {
    tapOn(*button(key));
    h.wait(kReport);
  }
  // The first object of that class on the stage.
  std::shared_ptr<rt::DisplayObject> first(const std::string& className) const {
    const auto all =
        h.findAll([&](const rt::DisplayObject& o) { return o.className() == className; });
    return all.empty() ? nullptr : all.front();
  }
  bool windowShown(const std::string& className) const {
    const auto window = first(className);
    return window && GameHarness::shown(*window) &&
           window->parent() == Displayer::getInstance()->getLayer(Displayer::POPUP_LAYER).get();
  }
  int starts(const std::string& key) const {
    int n = 0;
    for (const auto& e : h.sound().events())
      n += e.action == rt::RecordingBackend::Action::Start && e.key == key ? 1 : 0;
    return n;
  }

  GameHarness h;
};
