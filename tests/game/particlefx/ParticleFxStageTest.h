#pragma once

#include <cmath>
#include <map>
#include <memory>

#include "GameStageTest.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/ParticleRenderer.h"

// A game stage with one particle renderer on the minigame layer, emitters on it running through
// the real clock, one virtual frame (1/60 s) at a time.
class ParticleFxStageTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
    renderer = rt::make<rt::ParticleRenderer>();
    layer(Displayer::MINIGAME_LAYER)->addChild(renderer);
  }

  template <class Preset>
  std::shared_ptr<Preset> place(double x = 0, double y = 0) {
    auto emitter = std::make_shared<Preset>();
    renderer->addEmitter(emitter);
    emitter->setPosition(x, y);
    return emitter;
  }

  void frames(long count) { host->runFrames(count); }
  static long framesFor(double seconds) { return static_cast<long>(std::ceil(seconds * 60)); }

  std::shared_ptr<rt::ParticleRenderer> renderer;
};

// Counts particles as they are born, across frames: a particle is new when its image was not
// live the frame before, or was but is younger now (a pooled image handed to a new particle).
class BirthCounter {
 public:
  explicit BirthCounter(const rt::Emitter& emitter) : emitter_(emitter) { look(); }

  // Call once after every frame; gives the births since the last look.
  int look() {
    std::map<const rt::DisplayObject*, double> now;
    int born = 0;
    for (const auto& p : emitter_.particles()) {
      const auto before = ages_.find(p.image.get());
      if (before == ages_.end() || p.age < before->second) ++born;
      now[p.image.get()] = p.age;
    }
    ages_ = std::move(now);
    return born;
  }

 private:
  const rt::Emitter& emitter_;
  std::map<const rt::DisplayObject*, double> ages_;
};
