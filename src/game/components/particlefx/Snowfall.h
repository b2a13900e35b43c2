#pragma once

#include <memory>

#include "runtime/particles/Action.h"
#include "runtime/particles/Emitter.h"

// Endless snow: 70 flakes a second falling down and a little to the right, jostled as they go.
// Flakes never age; initSnow, needed before start, gives the area they start over and live in.
class Snowfall : public rt::Emitter {
 public:
  Snowfall();

  // Left, top, width and height in renderer coordinates: flakes start on the top edge and die the
  // moment they are more than 10 outside the area.
  void initSnow(double x, double y, double w, double h);
  // Every flake, present and future, stays where it is.
  void stopParticles();

 private:
  const std::shared_ptr<rt::Action> move_;
  const std::shared_ptr<rt::Action> drift_;
};
