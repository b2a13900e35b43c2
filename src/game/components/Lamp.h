#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"

// The ceiling lamp over the treatment room, a toy: a click on its switch plays the switch sound
// and turns it off or on again. Promises:
// - made through rt::create; it starts on, hanging centred from just above the top edge of the
//   visible width of the moment it is made;
// - only the switch drawn for the present state is shown, so each click flips the lamp once.
class Lamp : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double WIDTH = 448;
  static constexpr double TOP = -7;

  explicit Lamp(rt::CreateKey key);

  const char* className() const override { return "Lamp"; }

  bool isTurnedOn() const { return isTurnedOn_; }

 private:
  void init() override;
  void onSwitchClicked(rt::PointerEvent& event);
  void turnOn();
  void turnOff();

  std::shared_ptr<rt::Clip> picture_;
  std::shared_ptr<rt::DisplayObject> onButton_, offButton_, lights_;
  bool isTurnedOn_ = false;
};
