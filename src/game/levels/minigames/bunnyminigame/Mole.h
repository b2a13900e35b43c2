#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/signal/Signal.h"

class Mole;

// The mole that steals carrots: it waves its paws and reports when it starts to hide.
class Mole : public rt::Container {
 public:
  static constexpr const char* VIEW = "bunnygame.mole_view";
  static constexpr double WAVE_TIME = 0.8;

  Mole();

  const char* className() const override { return "Mole"; }

  void showPaws();
  void reset();
  double getInsideScale() const { return view->scaleX(); }
  void pause();
  void resume();

  rt::Signal<std::shared_ptr<Mole>> startedHiding;

 private:
  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> paws;
};
