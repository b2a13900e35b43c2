#pragma once

#include <memory>
#include <string>

#include "levels/minigames/chipmunkminigame/ChipmunkTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One stone button. Promises:
// - lit, it takes a tap until it goes out: highlightDuration seconds lit, then a flicker of six
//   steps of delta seconds; a tap reports stoneClicked, going out reports stoneDisabled;
// - a held stone asked to light stays dark and unlit;
// - hideLight darkens it at once and ends every pending step; holdSteps holds them.
class StoneButton : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double FADE_TIME = 0.4;
  static constexpr int FLICKER_STEPS = 6;

  StoneButton(rt::CreateKey, std::shared_ptr<rt::Clip> picture, std::string type);

  const char* className() const override { return "StoneButton"; }

  void showHighlight();
  void hideLight();
  void hold() { held = true; }
  void resume() { held = false; }
  void increaseSpeed();
  void holdSteps(bool held);
  const std::shared_ptr<rt::Clip>& getPicture() const { return picture_; }

  const std::string type;
  bool isLit = false;
  bool held = false;
  double delta = ChipmunkTempo::FLICKER_STEP.start();
  double highlightDuration = ChipmunkTempo::HIGHLIGHT_DURATION.start();
  rt::Signal<std::string> stoneClicked;
  rt::Signal<std::string> stoneDisabled;

 private:
  void init() override;
  void startFlicker();
  void showLight(bool shown);
  void goOut();
  void onPress(rt::PointerEvent& event);
  void endSteps();

  std::shared_ptr<rt::Clip> picture_;
  std::shared_ptr<rt::DisplayObject> glow, stone, light;
  bool listening = false;
  std::shared_ptr<int> steps = std::make_shared<int>();
};
