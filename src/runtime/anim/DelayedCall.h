#pragma once

#include <memory>

#include "runtime/anim/Callback.h"

namespace rt::anim {

// Calls on the animation clock. Promises:
// - a delay of 0 runs at the next frame; calls due in the same frame run in the order made;
// - the owner is held weakly: once it is gone the call is dropped without running;
// - the time scale and pauseAll hold them like tweens.
//
//   rt::anim::delayedCall(0.3, {self, &Button::dispatchPressed});
//   rt::anim::delayedCall(0.25, {self, &Map::scrollTo, 4});
//   rt::anim::killDelayedCallsTo(button, &Button::doHighlight);  // anyone may cancel
void delayedCall(double seconds, Callback fn);

// Cancels every pending call made from (owner, member), whoever scheduled it.
void killDelayedCallsTo(const Callback::Identity& identity);
template <class T, class U, class... P>
void killDelayedCallsTo(const T* owner, void (U::*member)(P...)) {
  killDelayedCallsTo(Callback::Identity::of(owner, member));
}
template <class T, class U, class... P>
void killDelayedCallsTo(const std::shared_ptr<T>& owner, void (U::*member)(P...)) {
  killDelayedCallsTo(Callback::Identity::of(owner.get(), member));
}
// Cancels every pending call of one owner.
void killDelayedCallsOf(const std::weak_ptr<const void>& owner);
// Whether a call made from (object, any member) still waits to run.
bool hasDelayedCallsTo(const void* object);
// Holds, or lets go on, the pending calls of one owner that exist now; later calls run.
void pauseDelayedCallsOf(const std::weak_ptr<const void>& owner);
void resumeDelayedCallsOf(const std::weak_ptr<const void>& owner);

}  // namespace rt::anim
