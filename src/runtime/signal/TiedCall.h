#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace rt {

// Which (owner, member function) a call was made from, so another object can find it again to
// remove or cancel it; empty for a lambda.
struct CallIdentity {
  const void* owner = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 32> bytes{};

  bool empty() const { return type == nullptr; }
  friend bool operator==(const CallIdentity& a, const CallIdentity& b) {
    return a.owner == b.owner && a.type != nullptr && b.type != nullptr &&
           std::type_index(*a.type) == std::type_index(*b.type) && a.bytes == b.bytes;
  }
  template <class T, class M>
  static CallIdentity of(const T* owner, M member) {
    static_assert(sizeof(M) <= 32, "member function pointer too large for an identity");
    CallIdentity id;
    id.owner = static_cast<const void*>(owner);
    id.type = &typeid(M);
    std::memcpy(id.bytes.data(), &member, sizeof(M));
    return id;
  }
};

// A function tied to an owner held weakly: what signal listeners, delayed calls, tween callbacks
// and the clock's tickers keep. Promises:
// - tied to an owner, it never runs once the owner is gone, and keeps the owner alive while it
//   runs; tied to an empty owner, it never runs;
// - untied (a plain function), it runs until whatever holds it lets it go;
// - made from (owner, member function), it carries that pair as its identity; values given after
//   the member are passed first, then the call's own arguments;
// - drop() unties it for good: it never runs again (a run under way finishes).
//   rt::TiedCall<int>{pet, &Pet::eat}, rt::TiedCall<>{pet, &Pet::bark, 2}, rt::TiedCall<>{pet, fn}
template <class... Args>
class TiedCall {
 public:
  using Identity = CallIdentity;
  using Function = std::function<void(Args...)>;

  TiedCall() = default;

  template <class F>
  requires std::invocable<F&, Args...> &&(!std::same_as<std::decay_t<F>, TiedCall>)TiedCall(F fn)
      : fn_(std::move(fn)) {}

  template <class T, class F>
  requires std::invocable<F&, Args...> TiedCall(const std::shared_ptr<T>& owner, F fn)
      : owner_(std::weak_ptr<const void>(owner)), owned_(true), fn_(std::move(fn)) {}

  template <class T, class F>
  requires std::invocable<F&, Args...> TiedCall(const std::weak_ptr<T>& owner, F fn)
      : TiedCall(owner.lock(), std::move(fn)) {}

  template <class T, class U, class... P, class... A>
  requires std::derived_from<T, U> TiedCall(const std::shared_ptr<T>& owner,
                                            void (U::*member)(P...), A&&... values)
      : owner_(std::weak_ptr<const void>(owner)),
        owned_(true),
        identity_(Identity::of(owner.get(), member)),
        fn_([raw = owner.get(), member, ... bound = std::forward<A>(values)](Args... args) {
          (raw->*member)(bound..., args...);
        }) {}

  template <class T, class U, class... P, class... A>
  requires std::derived_from<T, U> TiedCall(const std::weak_ptr<T>& owner, void (U::*member)(P...),
                                            A&&... values)
      : TiedCall(owner.lock(), member, std::forward<A>(values)...) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  const Identity& identity() const { return identity_; }
  // The object of the (owner, member) it was made from; null for a function.
  const void* owner() const { return identity_.owner; }
  bool ownedBy(const std::weak_ptr<const void>& other) const {
    return owned_ && !owner_.owner_before(other) && !other.owner_before(owner_);
  }
  bool sameOwnerAs(const TiedCall& other) const { return other.owned_ && ownedBy(other.owner_); }
  // False once it was dropped or an owner it was given is gone.
  bool alive() const { return fn_ && (!owned_ || !owner_.expired()); }

  void drop() {
    owner_.reset();
    owned_ = true;
  }

  // Runs it unless its owner is gone.
  void operator()(Args... args) const {
    if (!fn_) return;
    if (!owned_) {
      fn_(std::forward<Args>(args)...);
      return;
    }
    const std::shared_ptr<const void> hold = owner_.lock();
    if (hold) fn_(std::forward<Args>(args)...);
  }

 private:
  std::weak_ptr<const void> owner_;
  bool owned_ = false;
  Identity identity_;
  Function fn_;
};

}  // namespace rt
