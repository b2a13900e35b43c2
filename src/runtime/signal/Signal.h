#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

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
    return insert(std::weak_ptr<const void>(owner), true, {}, std::move(fn), false);
  }
  template <class T>
  ListenerId addOnce(const std::shared_ptr<T>& owner, Function fn) {
    return insert(std::weak_ptr<const void>(owner), true, {}, std::move(fn), true);
  }
  // A function with no owner: it lives until removed by its handle.
  ListenerId add(Function fn) { return insert({}, false, {}, std::move(fn), false); }
  ListenerId addOnce(Function fn) { return insert({}, false, {}, std::move(fn), true); }

  template <class T, class U>
  void remove(const std::shared_ptr<T>& owner, void (U::*member)(Args...)) {
    removeIf([key = keyOf(owner.get(), member)](const Listener& l) { return l.key == key; });
  }
  template <class T, class U>
  void remove(const T* owner, void (U::*member)(Args...)) {
    removeIf([key = keyOf(owner, member)](const Listener& l) { return l.key == key; });
  }
  void remove(ListenerId id) {
    removeIf([id](const Listener& l) { return l.id == id.value; });
  }
  // Every listener of one owner.
  void removeOwner(const void* owner) {
    removeIf([owner](const Listener& l) { return l.key.owner == owner && owner != nullptr; });
  }
  void removeAll() { listeners_.clear(); }

  template <class T, class U>
  bool has(const T* owner, void (U::*member)(Args...)) const {
    const auto key = keyOf(owner, member);
    for (const auto& l : listeners_)
      if (l->key == key && alive(*l)) return true;
    return false;
  }
  bool has(ListenerId id) const {
    for (const auto& l : listeners_)
      if (l->id == id.value && alive(*l)) return true;
    return false;
  }
  std::size_t numListeners() const {
    std::size_t n = 0;
    for (const auto& l : listeners_)
      n += alive(*l) ? 1 : 0;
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
      if (l->owned && l->owner.expired()) {
        removeIf([&](const Listener& other) { return &other == l.get(); });
        continue;
      }
      if (l->once) {
        l->fired = true;
        removeIf([&](const Listener& other) { return &other == l.get(); });
      }
      // Keeps the owner alive for the duration of the call.
      const std::shared_ptr<const void> hold = l->owner.lock();
      l->fn(args...);
    }
  }

 private:
  struct Key {
    const void* owner = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 32> bytes{};
    friend bool operator==(const Key& a, const Key& b) {
      return a.owner == b.owner && a.type != nullptr && b.type != nullptr &&
             std::type_index(*a.type) == std::type_index(*b.type) && a.bytes == b.bytes;
    }
  };
  struct Listener {
    std::uint64_t id = 0;
    std::weak_ptr<const void> owner;
    bool owned = false;
    Key key;
    Function fn;
    bool once = false;
    bool fired = false;
  };

  template <class T, class M>
  static Key keyOf(const T* owner, M member) {
    static_assert(sizeof(M) <= 32, "member function pointer too large for a listener key");
    Key key;
    key.owner = static_cast<const void*>(owner);
    key.type = &typeid(M);
    std::memcpy(key.bytes.data(), &member, sizeof(M));
    return key;
  }

  template <class T, class U>
  ListenerId addMember(const std::shared_ptr<T>& owner, void (U::*member)(Args...), bool once) {
    if (!owner) return {};
    T* raw = owner.get();
    Function fn = [raw, member](Args... args) { (raw->*member)(args...); };
    return insert(std::weak_ptr<const void>(owner), true, keyOf(raw, member), std::move(fn), once);
  }

  ListenerId insert(std::weak_ptr<const void> owner, bool owned, Key key, Function fn, bool once) {
    // The same member of the same object held through another owner (a later visit of it while
    // an earlier one is still being called) is a listener of its own.
    if (key.type != nullptr) {
      for (const auto& l : listeners_)
        if (l->key == key && alive(*l) && !l->owner.owner_before(owner) &&
            !owner.owner_before(l->owner))
          return ListenerId{l->id};
    }
    auto l = std::make_shared<Listener>();
    l->id = ++nextId_;
    l->owner = std::move(owner);
    l->owned = owned;
    l->key = key;
    l->fn = std::move(fn);
    l->once = once;
    listeners_.push_back(l);
    return ListenerId{l->id};
  }

  template <class Pred>
  void removeIf(Pred pred) {
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& l) { return pred(*l); });
  }

  static bool alive(const Listener& l) { return !l.owned || !l.owner.expired(); }

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::uint64_t nextId_ = 0;
};

}  // namespace rt
