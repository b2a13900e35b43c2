#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/detail/ImagePool.h"

namespace rt {

// A display container showing every live particle of its emitters as a child: the particle's
// image at its position, rotation, scale and alpha, with its colour multiplied in (alpha
// included).
// New particles go on top. It is an ordinary container otherwise: it can sit in any clip or
// layer, be brought to the top and be masked. Emitter coordinates are this container's own.
// Held by a std::shared_ptr, like every display object; it keeps its emitters alive.
class ParticleRenderer : public Container {
 public:
  const char* className() const override { return "ParticleRenderer"; }

  // Takes the emitter from any other renderer; adding it twice does nothing.
  void addEmitter(const std::shared_ptr<Emitter>& emitter);
  // Its particles leave the display but live on; removing an absent emitter does nothing.
  void removeEmitter(const std::shared_ptr<Emitter>& emitter);
  const std::vector<std::shared_ptr<Emitter>>& emitters() const { return emitters_; }

  // A particle image whose content is still as its pool made it has the look of its class.
  std::uint64_t childLook(const DisplayObject& child) const override;

 private:
  friend class Emitter;

  void show(const Particle& particle);
  void hide(const Particle& particle);
  void place(const Emitter& emitter);

  std::vector<std::shared_ptr<Emitter>> emitters_;
  std::vector<std::weak_ptr<ImagePool>> pools_;  // of the images shown, each once
};

}  // namespace rt
