#pragma once

#include "runtime/particles/Emitter.h"

// How the stars and crumbs of a burst move: they age on the cubic-in curve, fly and spin, wobble
// with a drift of 70, slow with a drag of 0.5, fall at 200 when `falls`, and shrink from
// `startScale` to nothing as they age.
namespace CartoonMotion {

void add(rt::Emitter& emitter, double startScale, bool falls);

}  // namespace CartoonMotion
