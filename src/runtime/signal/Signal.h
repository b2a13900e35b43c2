#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/signal/TiedCall.h"

namespace rt {

// The handle `add` returns: the identity of a listener that has no (owner, member) pair.
struct ListenerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(ListenerId, ListenerId) = default;
};

// A typed signal. Promises:
// - listeners run in the order they were added; adding an identity already present does nothing
//   (add after addOnce, or the reverse, keeps the first subscription as it was);
// - a listener is identified by (owner, member function) or by the handle `add` returned; an
//   object's member added through two owners that share no ownership (two visits of it) is added
//   twice, and removing it by (object, member) removes both;
// - a dispatch calls the listeners subscribed when it began, even one removed meanwhile, and none
//   added meanwhile; a one-shot listener is removed before it runs and never runs twice;
// - a listener whose owner is gone is dropped and never called.
template <class... Args>
class Signal {
 public:
  using Function = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  template <class T, class U>
  ListenerId add(const std::shared_ptr<T>& owner, void (U::*member)(Args...)) {
    return addMember(owner, member, false);
  }
  template <class T, class U>
  ListenerId addOnce(const std::shared_ptr<T>& owner, void (U::*member)(Args...)) {
    return addMember(owner, member, true);
  }
  template <class T, class U>
  ListenerId add(const std::weak_ptr<T>& owner, void (U::*member)(Args...)) {
    return add(owner.lock(), member);
  }
  template <class T, class U>
  ListenerId addOnce(const std::weak_ptr<T>& owner, void (U::*member)(Args...)) {
    return addOnce(owner.lock(), member);
  }

  // A function tied to an owner: dropped once the owner is gone.
  template <class T>
  ListenerId add(const std::shared_ptr<T>& owner, Function fn) {
    return insert(Call(owner, std::move(fn)), false);
  }
  template <class T>
  ListenerId addOnce(const std::shared_ptr<T>& owner, Function fn) {
    return insert(Call(owner, std::move(fn)), true);
  }
  // A function with no owner: it lives until removed by its handle.
  ListenerId add(Function fn) { return insert(Call(std::move(fn)), false); }
  ListenerId addOnce(Function fn) { return insert(Call(std::move(fn)), true); }

  template <class T, class U>
  void remove(const std::shared_ptr<T>& owner, void (U::*member)(Args...)) {
    remove(owner.get(), member);
  }
  template <class T, class U>
  void remove(const T* owner, void (U::*member)(Args...)) {
    removeIf([id = CallIdentity::of(owner, member)](const Listener& l) {
      return l.call.identity() == id;
    });
  }
  void remove(ListenerId id) {
    removeIf([id](const Listener& l) { return l.id == id.value; });
  }
  // Every listener of one owner.
  void removeOwner(const void* owner) {
    removeIf([owner](const Listener& l) { return l.call.owner() == owner && owner != nullptr; });
  }
  void removeAll() { listeners_.clear(); }

  template <class T, class U>
  bool has(const T* owner, void (U::*member)(Args...)) const {
    const auto id = CallIdentity::of(owner, member);
    for (const auto& l : listeners_)
      if (l->call.identity() == id && l->call.alive()) return true;
    return false;
  }
  bool has(ListenerId id) const {
    for (const auto& l : listeners_)
      if (l->id == id.value && l->call.alive()) return true;
    return false;
  }
  std::size_t numListeners() const {
    std::size_t n = 0;
    for (const auto& l : listeners_)
      n += l->call.alive() ? 1 : 0;
    return n;
  }

  void dispatch(Args... args) {
    dispatchUntil([] { return false; }, args...);
  }
  // A dispatch that calls no further listener once `stopped()` says so (pointer events stopped
  // by stopImmediatePropagation).
  template <class Stopped>
  void dispatchUntil(Stopped stopped, Args... args) {
    if (listeners_.empty()) return;
    const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& l : snapshot) {
      if (stopped()) return;
      if (l->fired) continue;
      if (!l->call.alive()) {
        removeIf([&](const Listener& other) { return &other == l.get(); });
        continue;
      }
      if (l->once) {
        l->fired = true;
        removeIf([&](const Listener& other) { return &other == l.get(); });
      }
      l->call(args...);
    }
  }

 private:
  using Call = TiedCall<Args...>;
  struct Listener {
    std::uint64_t id = 0;
    Call call;
    bool once = false;
    bool fired = false;
  };

  template <class T, class U>
  ListenerId addMember(const std::shared_ptr<T>& owner, void (U::*member)(Args...), bool once) {
    if (!owner) return {};
    return insert(Call(owner, member), once);
  }

  ListenerId insert(Call call, bool once) {
    // The same member of the same object held through another owner (a later visit of it while
    // an earlier one is still being called) is a listener of its own.
    if (!call.identity().empty()) {
      for (const auto& l : listeners_)
        if (l->call.identity() == call.identity() && l->call.alive() && l->call.sameOwnerAs(call))
          return ListenerId{l->id};
    }
    auto l = std::make_shared<Listener>();
    l->id = ++nextId_;
    l->call = std::move(call);
    l->once = once;
    listeners_.push_back(l);
    return ListenerId{l->id};
  }

  template <class Pred>
  void removeIf(Pred pred) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& l) { return pred(*l); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::uint64_t nextId_ = 0;
};

}  // namespace rt
