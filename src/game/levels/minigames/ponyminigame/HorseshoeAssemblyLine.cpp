/*
 * Animates the machine by counting play time down and swapping pictures whenever the count passes
 * zero. The state lives in the pictures' visibility, which toggle reads and inverts, so the
 * starting looks set in the constructor matter.
 */
#include "levels/minigames/ponyminigame/HorseshoeAssemblyLine.h"

#include <string>

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"

namespace {

constexpr const char* VIEW = "ponygame.machine_view";

std::shared_ptr<rt::DisplayObject> part(const rt::Container& parent, const std::string& name) {
  return requireChild(parent, name, "HorseshoeAssemblyLine");
}

}  // namespace

HorseshoeAssemblyLine::HorseshoeAssemblyLine() : view(AssetFactory::getAsset(VIEW)) {
  addChild(view);
  for (int i = 0; i < 2; ++i) {
    bands[i] = part(*view, "band_" + std::to_string(i));
    const auto bulb =
        requireChild<rt::Container>(*view, "bulb_" + std::to_string(i), "HorseshoeAssemblyLine");
    bulbsOn[i] = part(*bulb, "bulbOn");
    bulbsOff[i] = part(*bulb, "bulbOff");
    bulbsOn[i]->setVisible(true);
    bulbsOff[i]->setVisible(false);
  }
  // The belts must start opposite to each other, because toggle derives both from the first.
  bands[0]->setVisible(false);
  bands[1]->setVisible(true);
}

void HorseshoeAssemblyLine::update(double time) {
  countdown_ -= time;
  if (countdown_ < 0) {
    // Overshoot is dropped, and a long frame still toggles only once.
    countdown_ = interval_;
    toggle();
  }
}

void HorseshoeAssemblyLine::toggle() {
  const bool first = bands[0]->visible();
  bands[0]->setVisible(!first);
  bands[1]->setVisible(first);
  // Each bulb inverts its own state; they blink together because both start lit.
  for (int i = 0; i < 2; ++i) {
    const bool on = !bulbsOn[i]->visible();
    bulbsOn[i]->setVisible(on);
    bulbsOff[i]->setVisible(!on);
  }
}

void HorseshoeAssemblyLine::increaseSpeed() {
  interval_ = PonyTempo::BLINK_INTERVAL.next(interval_);
}

// The running countdown is left alone, so the current wait keeps its old length.
void HorseshoeAssemblyLine::setCounter(double interval) {
  interval_ = interval;
}
