#pragma once

#include <memory>

#include "components/GenericComponent.h"
#include "runtime/display/Clip.h"
#include "runtime/lifetime/TwoStep.h"

// A car that drives off out of the picture. Promises: resume plays "sound.car_start" and, in 1 s
// (cubic in), moves the car by (−its width, +20) while it fades in; the shadow makes the same move
// fading out, and the skid (showing "skid_1" instead of "skid_0") makes it too, growing to 1.7 and
// fading out. pause leaves a drive in progress to complete. The shadow may be missing.
class ComicCarComponent : public GenericComponent {
 public:
  ComicCarComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> car,
                    std::shared_ptr<rt::Clip> skid, std::shared_ptr<rt::DisplayObject> shadow);

  void resume() override;

 private:
  std::shared_ptr<rt::DisplayObject> car_;
  std::shared_ptr<rt::Clip> skid_;
  std::shared_ptr<rt::DisplayObject> shadow_;
};
