#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace rt {

template <class T>
class Singleton;

// New classes built in two steps, and classes that must be held by a shared pointer from birth,
// are made with rt::create: never write another create<T> or constructor key.

template <class T, class... A>
std::shared_ptr<T> create(A&&... args);

// The first parameter of every constructor of a class made by create. Only create can make one,
// so such a class cannot be constructed any other way; a subclass passes its key to its base.
class CreateKey {
  CreateKey() = default;

  template <class T, class... A>
  friend std::shared_ptr<T> create(A&&... args);
};

// A class whose object needs a second step once it is held by a shared pointer (to hand out weak
// references to itself, subscribe, schedule calls on itself or find the children a subclass's
// constructor added). create (or Singleton) runs init exactly once, after the whole object is
// constructed.
class TwoStep {
 public:
  virtual ~TwoStep() = default;

 private:
  virtual void init() = 0;

  template <class T, class... A>
  friend std::shared_ptr<T> create(A&&... args);
  template <class T>
  friend class Singleton;
};

// Constructs T from (key, args…), then runs its init when T is a TwoStep.
template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
  auto object = std::make_shared<T>(CreateKey{}, std::forward<A>(args)...);
  if constexpr (std::is_base_of_v<TwoStep, T>) static_cast<TwoStep&>(*object).init();
  return object;
}

}  // namespace rt
