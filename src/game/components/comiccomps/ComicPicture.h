#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "components/GenericComponent.h"
#include "runtime/display/Clip.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One panel of the intro comic: its frame, and a picture whose named children bring their own
// animations (a pet that blinks, shivers and aches, a glow, rain, a girl, a barking dog, a car
// that skids off, snow). Promises:
// - made through create, it is transparent at scale 1.1 holding only its frame; the picture waits,
//   tinted white, and every animation is held but the snow, which falls (and the wind blows) at
//   once;
// - animateIn drops the panel in (0.5 s), adds the picture and clears its tint (0.7 s), lets the
//   animations go at 0.5 s and ends at 2.5 s: animationComplete(id), then, but for panel 2, a
//   camera click, a white flash and every animation held;
// - pause cancels what is still to come and holds every animation.
class ComicPicture : public rt::Container, public rt::TwoStep {
 public:
  ComicPicture(rt::CreateKey, std::shared_ptr<rt::Clip> frame, std::shared_ptr<rt::Clip> picture);

  const char* className() const override { return "ComicPicture"; }

  void animateIn();
  void pause();

  rt::Signal<std::int32_t> animationComplete;
  std::int32_t id = 0;

  const std::vector<std::shared_ptr<GenericComponent>>& components() const { return components_; }

 private:
  void init() override;
  void findComponents();
  void resumeComponents();
  void pauseComponents();
  void end();

  std::shared_ptr<rt::Clip> frame_;
  std::shared_ptr<rt::Clip> picture_;
  std::vector<std::shared_ptr<GenericComponent>> components_;
};
