#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/ParticleRenderer.h"

// A tool's particle burst in its own renderer. Promises:
// - fire puts the renderer on top of the given container and bursts at the point, in that
//   container's space;
// - the emitter is stopped once its last particle is gone.
class ToolBurst : public rt::TwoStep, public std::enable_shared_from_this<ToolBurst> {
 public:
  ToolBurst(rt::CreateKey, std::shared_ptr<rt::Emitter> emitter);

  void fire(rt::Container& parent, rt::Point at);
  const std::shared_ptr<rt::ParticleRenderer>& renderer() const { return renderer_; }
  const std::shared_ptr<rt::Emitter>& emitter() const { return emitter_; }

 private:
  void init() override;
  void emptied() { emitter_->stop(); }

  std::shared_ptr<rt::Emitter> emitter_;
  std::shared_ptr<rt::ParticleRenderer> renderer_;
};
