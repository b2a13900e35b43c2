#pragma once

#include <memory>

#include "runtime/anim/Callback.h"
#include "runtime/display/DisplayObject.h"

// The flights the popup windows share: in from a corner at scale 0, back to one at scale 0.
namespace WindowMotion {

// Grows the window in 0.6 s from the start point at scale 0 to where it stands; the start applies
// at once. A period of 0 means the default curve, any other the smooth elastic approach.
void flyIn(const std::shared_ptr<rt::DisplayObject>& window, rt::Point start, double elasticPeriod);
// The window shrinks into the corner in 0.6 s; a second call replaces the first, so only the
// last end action runs.
void flyBack(const std::shared_ptr<rt::DisplayObject>& window, rt::Point corner,
             rt::anim::Callback atEnd);
// Off the layer it is in, when it is still in one.
void remove(rt::DisplayObject& window);

}  // namespace WindowMotion
