#pragma once

#include <functional>
#include <memory>

#include "levels/minigames/bunnyminigame/BunnyTempo.h"
#include "levels/minigames/bunnyminigame/CarrotItem.h"
#include "levels/minigames/bunnyminigame/Mole.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One earth mound. Promises:
// - a carrot rises out of it and can be pulled at once, until it sinks back after its lifetime or
//   the mole takes it; a press on the mound (anywhere in the box of its earth) or on its carrot
//   pulls an available carrot;
// - the mole's visit lasts 3.1 s: the carrot shakes and sinks, the mole comes up, waves and hides,
//   and then the carrot is reported removed;
// - pause holds the mound's pending steps and the mole's moves; the carrot's own moves run on.
class EarthMound : public rt::Container, public rt::TwoStep {
 public:
  static constexpr const char* VIEW = "bunnygame.earth_mound_view";
  // The opacity of a carrot that sinks or that the mole holds: it can no longer be pulled.
  static constexpr double TAKEN_ALPHA = 0.45;

  EarthMound(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "EarthMound"; }

  void addCarrot(const std::shared_ptr<CarrotItem>& carrot);
  void addMole(const std::shared_ptr<Mole>& visitor);
  bool hasMole() const { return addingMole; }
  void increaseSpeed();
  void pause();
  void resume();
  double lifetimeBase() const { return baseCarrotLifetime; }
  double lifetimeSpread() const { return offsetCarrotLifetime; }

  std::shared_ptr<CarrotItem> currentItem;
  bool carrotAvailable = false;
  bool addingMole = false;
  std::shared_ptr<Mole> mole;
  double carrotLifetime = 0;
  rt::Signal<std::shared_ptr<CarrotItem>, std::shared_ptr<EarthMound>> moundClicked;
  rt::Signal<std::shared_ptr<CarrotItem>, std::shared_ptr<EarthMound>> carrotRemoved;

 private:
  void init() override;
  void onMouseDown(rt::PointerEvent& event);
  void removeCarrot();
  void sink(double delay);
  void fadeTaken();
  void dispatchRemoval();
  void moleSound();
  void showMole();
  void hideMole(std::shared_ptr<Mole> hiding);

  std::function<double()> random_;
  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::Container> container;
  double baseCarrotLifetime = BunnyTempo::CARROT_LIFETIME_BASE.start();
  double offsetCarrotLifetime = BunnyTempo::CARROT_LIFETIME_SPREAD.start();
};
