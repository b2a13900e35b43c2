#pragma once

#include <memory>

namespace rt {

// One visit of an object that lives longer than its visits (a screen or level state): everything
// the visit starts is tied to the visit, so ending it drops all of that at once. Promises:
// - owner() is the object itself, but held with the life of the visit: a listener, delayed call
//   or tween callback tied to it keeps its (object, member) identity, so removing or cancelling
//   it by that identity still works, and it is dropped without running once the visit ends;
// - begin() ends the visit before it; end() may be called any number of times;
// - with no visit open, owner() is empty, and the runtime makes no tie to an empty owner;
// - the object outlives its Visit member, so nothing tied to a visit outlives the object.
//
//   visit_.begin(*this);
//   button->pressed.addOnce(visit_.owner(), &MapState::onPressed);
//   rt::anim::delayedCall(2, {visit_.owner(), &MapState::showHint});
//   visit_.end();  // both are gone
template <class T>
class Visit {
 public:
  Visit() = default;
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  void begin(T& object) {
    object_ = &object;
    token_ = std::make_shared<Token>();
  }
  void end() { token_.reset(); }
  bool open() const { return token_ != nullptr; }

  std::shared_ptr<T> owner() const {
    return token_ ? std::shared_ptr<T>(token_, object_) : nullptr;
  }
  // What the runtime holds of this visit's ties; expires when the visit ends.
  std::weak_ptr<const void> weak() const { return token_; }

 private:
  struct Token {};
  T* object_ = nullptr;
  std::shared_ptr<Token> token_;
};

}  // namespace rt
