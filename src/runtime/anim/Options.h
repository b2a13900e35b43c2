#pragma once

#include "runtime/anim/Callback.h"
#include "runtime/anim/Ease.h"

namespace rt::tween {

// How a tween runs; every field has the usual default, so name only what differs:
//   {.delay = 0.2, .ease = rt::ease::elasticOut(1, 0.3), .onComplete = {this_, &Pet::done}}
struct Options {
  double delay = 0;
  Ease ease = ease::standard;
  // Extra passes after the first; −1 repeats for ever.
  int repeat = 0;
  // Every other pass runs backwards: a repeat of 5 gives six half-cycles, ending at the start.
  bool yoyo = false;
  double repeatDelay = 0;
  // When the tween starts (after its delay), and when its last pass ends.
  anim::Callback onStart{};
  anim::Callback onComplete{};
};

}  // namespace rt::tween
