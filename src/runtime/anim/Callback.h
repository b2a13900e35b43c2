#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace rt::anim {

// A function the clock calls later, tied to an owner held weakly. Promises:
// - with an owner, it never runs once the owner is gone, and the owner is kept alive while it runs;
// - without one (a plain lambda), it is tied to whatever holds it: a tween drops it with its
//   target, so such a lambda should only reach the tween's target;
// - made from (owner, member function), it carries that pair as its identity, so another object
//   can cancel it: killDelayedCallsTo(owner, &Owner::method).
//   rt::anim::Callback{pet, &Pet::blink}, rt::anim::Callback{pet, &Pet::bark, 2}
class Callback {
 public:
  // Which (owner, member) a callback was made from; empty for lambdas.
  struct Identity {
    const void* owner = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 32> bytes{};
    bool empty() const { return type == nullptr; }
    friend bool operator==(const Identity& a, const Identity& b) {
      return a.owner == b.owner && a.type != nullptr && b.type != nullptr &&
             std::type_index(*a.type) == std::type_index(*b.type) && a.bytes == b.bytes;
    }
    template <class T, class M>
    static Identity of(const T* owner, M member) {
      static_assert(sizeof(M) <= 32, "member function pointer too large for an identity");
      Identity id;
      id.owner = static_cast<const void*>(owner);
      id.type = &typeid(M);
      std::memcpy(id.bytes.data(), &member, sizeof(M));
      return id;
    }
  };

  Callback() = default;

  template <class F>
  requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, Callback>)Callback(F fn)
      : fn_(std::move(fn)) {}

  template <class T, class F>
  requires std::invocable<F&> Callback(const std::shared_ptr<T>& owner, F fn)
      : owner_(std::weak_ptr<const void>(owner)), owned_(true), fn_(std::move(fn)) {}

  template <class T, class F>
  requires std::invocable<F&> Callback(const std::weak_ptr<T>& owner, F fn)
      : Callback(owner.lock(), std::move(fn)) {}

  template <class T, class U, class... P, class... A>
  requires std::derived_from<T, U> Callback(const std::shared_ptr<T>& owner,
                                            void (U::*member)(P...), A&&... args)
      : owner_(std::weak_ptr<const void>(owner)),
        owned_(true),
        identity_(Identity::of(owner.get(), member)),
        fn_([raw = owner.get(), member, ... bound = std::forward<A>(args)]() {
          (raw->*member)(bound...);
        }) {}

  template <class T, class U, class... P, class... A>
  requires std::derived_from<T, U> Callback(const std::weak_ptr<T>& owner, void (U::*member)(P...),
                                            A&&... args)
      : Callback(owner.lock(), member, std::forward<A>(args)...) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  const Identity& identity() const { return identity_; }
  const void* owner() const { return identity_.owner; }
  bool ownedBy(const std::weak_ptr<const void>& other) const {
    return owned_ && !owner_.owner_before(other) && !other.owner_before(owner_);
  }
  // False once an owner it was given is gone.
  bool alive() const { return fn_ && (!owned_ || !owner_.expired()); }

  // Runs it unless its owner is gone.
  void operator()() const {
    if (!fn_) return;
    if (!owned_) {
      fn_();
      return;
    }
    const std::shared_ptr<const void> hold = owner_.lock();
    if (hold) fn_();
  }

 private:
  std::weak_ptr<const void> owner_;
  bool owned_ = false;
  Identity identity_;
  std::function<void()> fn_;
};

}  // namespace rt::anim
