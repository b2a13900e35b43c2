#pragma once

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;

// One pointer event on its way from the target up to the root. The pointers are valid only while
// the event is being dispatched.
struct PointerEvent {
  Point stage;                             // stage pixels
  DisplayObject* target = nullptr;         // the object the event is for
  DisplayObject* currentTarget = nullptr;  // the object whose listeners run now
  bool propagationStopped = false;
  bool immediatePropagationStopped = false;

  // No ancestor hears this event; the other listeners of the current object still do.
  void stopPropagation() { propagationStopped = true; }
  // Neither the later listeners of the current object nor any ancestor hear it.
  void stopImmediatePropagation() {
    propagationStopped = true;
    immediatePropagationStopped = true;
  }
};

}  // namespace rt
