#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// A picture that shrinks under the finger, springs back on release, plays the click sound and
// reports the press 0.3 s after the release. Promises:
// - made through rt::create<T>(args…), which runs init() once the object is held;
// - the press animation scales only the inner container, never the button itself, so callers
//   keep the position and scale they set;
// - from a counted release to the report every layer but the popup layer ignores input; the
//   report turns input on again for every layer, then dispatches `pressed`;
// - a release that does not end a press on this button, or a roll-out, only springs back.
class GenericButton : public rt::Container, public rt::TwoStep {
 public:
  GenericButton(rt::CreateKey key, std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "GenericButton"; }

  virtual bool isActive() const;
  // The button's own input, for itself and its children.
  virtual void isActive(bool value);
  virtual void show();
  virtual void hide();

  rt::Signal<> pressed;

 protected:
  // Subscribes the press cycle; subclasses that override it call the base first.
  void init() override;

  virtual void onMouseUp(rt::PointerEvent& e);
  virtual void dispatchPressed();
  // The picture's scale on both axes, the hit area stretched to the picture's new size.
  virtual void setViewScale(double scale);
  // Called when a release completes a press; no button fills it.
  virtual void disable();
  // Input on again, leaving isActive as it was.
  virtual void enable();
  virtual void onMouseDown(rt::PointerEvent& e);
  void onMouseOut(rt::PointerEvent& e);

  rt::Signal<rt::PointerEvent&>& mouseDown;
  rt::Signal<rt::PointerEvent&>& mouseUp;
  rt::Signal<rt::PointerEvent&>& mouseOut;
  std::shared_ptr<rt::Clip> view;
  bool isPressed = false;
  bool spammable = false;

 private:
  void springBack(bool enableAtEnd);

  bool _isActive = false;
  std::shared_ptr<rt::Clip> alphaHotspot;
  std::shared_ptr<rt::Container> container;
};
