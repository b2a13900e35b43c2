#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/minigames/chipmunkminigame/StoneButton.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The four stones, passing on their taps and their going out. Promises: stop darkens and holds
// every stone, resume releases them; holdSteps holds or lets go of their pending steps.
class LightButtons : public rt::Container, public rt::TwoStep {
 public:
  explicit LightButtons(rt::CreateKey);

  const char* className() const override { return "LightButtons"; }

  void highlightButton(const std::string& type);
  const std::vector<std::shared_ptr<StoneButton>>& getButtons() const { return buttons; }
  std::shared_ptr<StoneButton> button(const std::string& type) const;
  void increaseSpeed();
  void stop();
  void resume();
  void holdSteps(bool held);
  void reset();

  rt::Signal<std::string> stoneClicked;
  rt::Signal<std::string> stoneDisabled;

 private:
  void init() override;
  void onClicked(std::string type) { stoneClicked.dispatch(type); }
  void onDisabled(std::string type) { stoneDisabled.dispatch(type); }

  std::vector<std::shared_ptr<StoneButton>> buttons;
};
