#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/particles/Action.h"
#include "runtime/particles/Burst.h"
#include "runtime/particles/ColorInit.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/Steady.h"
#include "runtime/particles/Velocity.h"

// A light trail of grey stars that a tint colours: a thin stream while it travels (doSteady),
// a falling burst where it arrives (doBlast). It emits nothing until a mode is chosen.
class TrailCartoonStarsEffect : public rt::Emitter {
 public:
  TrailCartoonStarsEffect();

  // Each switch clears the live particles, then starts in the new mode.
  void doSteady();
  void doBlast();

  // Colours 0xAARRGGBB; particles made afterwards get one between the two.
  void setColor(std::uint32_t color1, std::uint32_t color2);

  // Free for the user to tell its trails apart.
  std::string type;

 private:
  void swapMotion(const std::shared_ptr<rt::Lifetime>& lifetime,
                  const std::shared_ptr<rt::Velocity>& velocity);

  const std::shared_ptr<rt::Steady> steadyCounter_;
  const std::shared_ptr<rt::Lifetime> steadyLifetime_;
  const std::shared_ptr<rt::Velocity> steadyVelocity_;
  const std::shared_ptr<rt::Burst> blastCounter_;
  const std::shared_ptr<rt::Lifetime> blastLifetime_;
  const std::shared_ptr<rt::Velocity> blastVelocity_;
  const std::shared_ptr<rt::Action> blastDrag_;
  const std::shared_ptr<rt::Action> blastFall_;
  std::shared_ptr<rt::ColorInit> color_;
};
