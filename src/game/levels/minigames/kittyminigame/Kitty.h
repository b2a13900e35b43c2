#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The cat on its cushions. Promises:
// - a jump shows it idle, then in the air 0.1 s later, popping balloons for 0.25 s, then idle;
//   a new jump restarts that cycle;
// - a burn shows it hurt and unable to pop for 1.5 s, then idle.
class Kitty : public rt::Container {
 public:
  static constexpr const char* VIEW = "kittygame.cat_minigame_view";
  static constexpr double TAKE_OFF = 0.1;
  static constexpr double AIR_TIME = 0.25;
  static constexpr double BURN_TIME = 1.5;

  Kitty();

  const char* className() const override { return "Kitty"; }

  void doInteraction();
  void burnKitty();
  std::shared_ptr<rt::DisplayObject> getHotspot() const;
  const std::shared_ptr<rt::Clip>& getView() const { return view; }

  bool canInteract = false;
  bool isBurned = false;

 private:
  void showIdle();
  void showAction();
  void showOnly(const char* look);

  std::shared_ptr<rt::Clip> view;
};
