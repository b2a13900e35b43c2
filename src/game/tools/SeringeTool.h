#pragma once

#include <memory>
#include <vector>

#include "tools/SnappingTool.h"

// The syringe: held tipped over, it pushes its plunger in four steps and waits where it was
// snapped until the care stage takes it again or puts it away.
class SeringeTool : public SnappingTool {
 public:
  SeringeTool();

  void activate() override;
  void deactivate() override;
  void setCoords(rt::Point pt) override { setPosition(pt.x, pt.y); }

 protected:
  rt::anim::Timeline startTimeline() override;

 private:
  void showStep(int step);
  void finish();

  std::vector<std::shared_ptr<rt::DisplayObject>> steps_;
};
