#pragma once

#include <memory>

// The root of every component, pet components and the looks alike: something that animates or
// plays and can be held still. Held by std::shared_ptr, so that what a component schedules on
// the clock or subscribes to a signal can name it as a weakly held owner.
class GenericComponent : public std::enable_shared_from_this<GenericComponent> {
 public:
  virtual ~GenericComponent() = default;

  virtual void pause() {}
  virtual void resume() {}
};
