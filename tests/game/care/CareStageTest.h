#pragma once

#include <memory>
#include <string>

#include "../GameStageTest.h"
#include "runtime/display/Stage.h"

// The care stage's pieces on a headless 1024 x 768 stage (one design unit a pixel), pressed and
// released through the host like a finger.
class CareStageTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
  }

  static rt::Point centreOf(const rt::DisplayObject& object) {
    const auto bounds = object.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  // A finger down and up again at the middle of the object, one frame each.
  void pressOn(const rt::DisplayObject& object) {
    const auto at = centreOf(object);
    host->press(at);
    host->release(at);
  }
  void frames(long n) { host->runFrames(n); }
  void wait(double seconds) { host->runFrames(static_cast<long>(seconds * 60 + 0.5)); }
  int startsOf(const std::string& key) const {
    int n = 0;
    for (const auto& e : sound->events())
      n += e.action == rt::RecordingBackend::Action::Start && e.key == key ? 1 : 0;
    return n;
  }
};
