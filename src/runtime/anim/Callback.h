#pragma once

#include "runtime/signal/TiedCall.h"

namespace rt::anim {

// A function the clock calls later, tied to an owner held weakly (rt::TiedCall). Promises:
// - with an owner, it never runs once the owner is gone, and the owner is kept alive while it runs;
// - without one (a plain lambda), it is tied to whatever holds it: a tween drops it with its
//   target, so such a lambda should only reach the tween's target;
// - made from (owner, member function), it carries that pair as its identity, so another object
//   can cancel it: killDelayedCallsTo(owner, &Owner::method).
//   rt::anim::Callback{pet, &Pet::blink}, rt::anim::Callback{pet, &Pet::bark, 2}
using Callback = TiedCall<>;

}  // namespace rt::anim
