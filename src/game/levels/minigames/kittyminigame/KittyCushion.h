#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/signal/Signal.h"

// One of the three cushions. Promises: a press on it reports its own position, unless the cushion
// is still held from a press whose release was not on it; a release on it frees it.
class KittyCushion : public rt::Container {
 public:
  explicit KittyCushion(std::shared_ptr<rt::Clip> view);

  const char* className() const override { return "KittyCushion"; }

  // Listens to its hotspot; call once it is held by a shared pointer.
  void listen();
  const std::shared_ptr<rt::DisplayObject>& getHotspot() const { return hotspot; }

  rt::Signal<double, double> cushionPressed;
  bool pressed = false;

 private:
  void onPress(rt::PointerEvent& event);
  void onRelease(rt::PointerEvent& event);

  std::shared_ptr<rt::Clip> view_;
  std::shared_ptr<rt::DisplayObject> hotspot;
};
