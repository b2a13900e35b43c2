#pragma once

#include <memory>
#include <string>

#include "characters/GenericCharacter.h"
#include "components/GenericCharacterComponent.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/ParticleRenderer.h"

// A star burst on a look, with its sound. Promises:
// - one renderer for every burst, made at construction, and one emitter, stopped each time it
//   runs empty and when the component is dropped, so no burst outlives its pet;
// - showParticles bursts at (x, y) in the look's own coordinates, on top of the look's children,
//   and plays the sound key in "sfx", overlapping allowed; a coordinate left at DEFAULT_BURST is
//   the look's half width or half height as measured at construction, each one by itself;
// - showParticles before addEmitter does nothing.
class ParticleComponent : public GenericCharacterComponent {
 public:
  static constexpr double DEFAULT_BURST = GenericCharacter::DEFAULT_BURST;

  ParticleComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip, std::string soundKey);
  ~ParticleComponent() override;

  void addEmitter(std::shared_ptr<rt::Emitter> emitter);
  void showParticles(double x = DEFAULT_BURST, double y = DEFAULT_BURST);

 protected:
  void init() override;

 private:
  void emptied();

  std::string soundKey_;
  std::shared_ptr<rt::ParticleRenderer> renderer_;
  std::shared_ptr<rt::Emitter> emitter_;
  double defaultX_ = 0, defaultY_ = 0;
};
