/*
 * Runs a steady snowfall whose flakes are ended by leaving an area, not by age. The constructor
 * sets up rate, look and movement; initSnow adds the place.
 */
#include "components/particlefx/Snowfall.h"

#include "components/particlefx/ParticleImages.h"
#include "runtime/particles/DeathZone.h"
#include "runtime/particles/LineZone.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/PointZone.h"
#include "runtime/particles/Position.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/RectangleZone.h"
#include "runtime/particles/Steady.h"
#include "runtime/particles/Velocity.h"

Snowfall::Snowfall()
    : move_(std::make_shared<rt::Move>()), drift_(std::make_shared<rt::RandomDrift>(80, 200)) {
  setCounter(std::make_shared<rt::Steady>(70));
  addInitializer(ParticleImages::single("fx.snowflake", 0));
  // A single point gives every flake the same start velocity, so their paths differ only through
  // the drift.
  addInitializer(
      std::make_shared<rt::Velocity>(std::make_shared<rt::PointZone>(rt::Point{40, 500})));
  addInitializer(std::make_shared<rt::ScaleInit>(0.75, 2));
  addAction(move_);
  addAction(drift_);
}

void Snowfall::initSnow(double x, double y, double w, double h) {
  addInitializer(std::make_shared<rt::Position>(
      std::make_shared<rt::LineZone>(rt::Point{x, y}, rt::Point{x + w, y})));
  // The margin of 10 keeps flakes born on the top edge inside: for (0, 0, 800, 600) they live
  // between (−10, −10) and (810, 610).
  addAction(std::make_shared<rt::DeathZone>(std::make_shared<rt::RectangleZone>(
      rt::Point{x - 10, y - 10}, rt::Point{x + w + 10, y + h + 10})));
}

// Removal needs the very objects that were added, hence the two members.
void Snowfall::stopParticles() {
  removeAction(move_);
  removeAction(drift_);
}
