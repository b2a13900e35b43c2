#pragma once

#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/signal/Signal.h"

// What every treatment tool promises the care stage that holds it.
class ITool {
 public:
  virtual ~ITool() = default;

  // Takes the tool into the hand; the tool must already be on the tools layer, since it reads
  // where the pointer is.
  virtual void activate() = 0;
  // The tool's own clean-up when it is put down or left lying.
  virtual void deactivate() = 0;
  // One frame's step, dt in seconds.
  virtual void update(double dt) = 0;
  // The pointer released over the tool's art.
  virtual rt::Signal<rt::PointerEvent&>& getMouseUp() = 0;
  virtual const std::string& getID() const = 0;
  // The tool's current position on the tools layer, in design units (for some tools the spot
  // that does the work). The same point object comes back from every call with new values, so
  // copy it at once and keep no reference.
  virtual const rt::Point& getPoint() = 0;
  // Starts the tool's own action.
  virtual void animate() = 0;
  // The tool's job is done; no payload.
  virtual rt::Signal<>& getCompleteSignal() = 0;
  // An intermediate step of the tool's job; no payload.
  virtual rt::Signal<>& getActionSignal() = 0;
};
