#pragma once

#include <memory>

#include "runtime/anim/Timeline.h"
#include "runtime/display/PointerEvent.h"
#include "tools/ArtTool.h"
#include "tools/ToolBurst.h"

class BlastCartoonStarsEffect;
class Tutorial;

// The bear's breathing mask: it stands where the care stage puts it, its own hint hand showing a
// tap on its button; a press on the button starts four breaths of medicine (an action at every
// inhale and exhale, eight in all), then a star burst, a fade, and the completion 11.5 s after the
// press.
// Promises:
// - the button starts one treatment per activate; later presses do nothing;
// - a release never reaches anyone while it is out: activate drops the release listeners;
// - it never sets isActive.
class AerosolTool : public ArtTool {
 public:
  AerosolTool();

  void activate() override;
  void animate() override;
  void setCoords(rt::Point pt) { setPosition(pt.x, pt.y); }
  const std::shared_ptr<Tutorial>& getTutorial() const { return tutorial_; }
  const std::shared_ptr<ToolBurst>& getStarBurst() const { return stars_; }
  void disconnect() override;

 private:
  void pressed(rt::PointerEvent&) { animate(); }
  void breathe();
  void inhale();
  void exhale() { action.dispatch(); }
  void endTreatment();
  void finish() { complete.dispatch(); }

  std::shared_ptr<rt::DisplayObject> onButton_;
  std::shared_ptr<rt::DisplayObject> gas_;
  std::shared_ptr<rt::DisplayObject> faceMask_;
  std::shared_ptr<Tutorial> tutorial_;
  std::shared_ptr<ToolBurst> stars_;
  rt::anim::Timeline treatment_;
  rt::anim::Timeline breaths_;
};
