#pragma once

#include <memory>

namespace rt {

// The shared pointer that holds `object`, typed as the object's own class, to tie listeners,
// delayed calls and tween callbacks to it: rt::anim::delayedCall(1, {rt::self(this), &Map::done}).
// Only for an object already held by a shared pointer (from its init on, never in a constructor).
template <class T>
std::shared_ptr<T> self(T* object) {
  return std::static_pointer_cast<T>(object->shared_from_this());
}

}  // namespace rt
