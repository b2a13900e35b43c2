#pragma once

#include <concepts>
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt::tween {

// The object a tween moves, held weakly. The raw pointers are only used on the clock's one
// thread right after checking that the object lives.
struct Target {
  std::weak_ptr<const void> weak;
  void* raw = nullptr;
  DisplayObject* display = nullptr;

  template <class T>
  static Target of(const std::shared_ptr<T>& t) {
    Target out{std::weak_ptr<const void>(t), static_cast<void*>(t.get()), nullptr};
    if constexpr (std::derived_from<T, DisplayObject>) out.display = t.get();
    return out;
  }
  bool alive() const { return raw != nullptr && !weak.expired(); }
  bool is(const std::weak_ptr<const void>& other) const {
    return !weak.owner_before(other) && !other.owner_before(weak);
  }
};

}  // namespace rt::tween
