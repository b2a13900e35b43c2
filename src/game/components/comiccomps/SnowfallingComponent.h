#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "components/particlefx/Snowfall.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/particles/ParticleRenderer.h"

// Snow falling over a picture, with the shared "sound.wind". Promises:
// - made through create, its flakes fall at once over the picture's "picMask" area (the mask's
//   drawn bounds in the picture: left, top, width, height), on a renderer in front of the
//   picture's other children and clipped by the mask;
// - resume continues a paused wind or starts it at half volume, looping, and lets the flakes go;
// - pause holds every flake where it is and pauses the wind.
class SnowfallingComponent : public GenericComponent, public rt::TwoStep {
 public:
  SnowfallingComponent(rt::CreateKey, std::shared_ptr<rt::Container> picture,
                       std::shared_ptr<rt::DisplayObject> mask);

  void pause() override;
  void resume() override;

  const std::shared_ptr<rt::ParticleRenderer>& renderer() const { return renderer_; }

 private:
  void init() override;

  std::shared_ptr<rt::Container> picture_;
  std::shared_ptr<rt::DisplayObject> mask_;
  std::shared_ptr<rt::ParticleRenderer> renderer_;
  std::shared_ptr<Snowfall> snow_;
};
