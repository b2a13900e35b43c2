#pragma once

#include <memory>
#include <type_traits>

#include "runtime/device/Resets.h"
#include "runtime/lifetime/TwoStep.h"

namespace rt {

// New singletons hold their one instance in rt::Singleton<T>: never write another getInstance
// body, instance pointer or reset registration.

template <class T>
class Singleton;

// The first parameter of a singleton's constructor. Only Singleton<T> can make one, so no code
// can construct a second instance.
class SingletonKey {
  SingletonKey() = default;

  template <class T>
  friend class Singleton;
};

// The one instance of T, made from T(SingletonKey) on first use. Promises:
// - a T that is a TwoStep runs its init once the instance is reachable, so init may itself use
//   the instance;
// - the test reset (rt::resetAll) drops the instance, then runs T::resetClassState() when T has
//   one (befriend Singleton<T> to keep it private); the next use makes a fresh instance.
template <class T>
class Singleton {
 public:
  static const std::shared_ptr<T>& instance() {
    static const OnReset reset([] {
      held_.reset();
      if constexpr (requires { T::resetClassState(); }) T::resetClassState();
    });
    if (!held_) {
      held_ = std::make_shared<T>(SingletonKey{});
      if constexpr (std::is_base_of_v<TwoStep, T>) static_cast<TwoStep&>(*held_).init();
    }
    return held_;
  }

 private:
  static inline std::shared_ptr<T> held_;
};

}  // namespace rt
