#pragma once

#include <memory>
#include <vector>

#include "runtime/anim/Timeline.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PointerEvent.h"
#include "tools/GenericTool.h"
#include "tools/ToolBurst.h"

class BlastCartoonStarsEffect;

// The x-ray screen: it shows the pictures the pet hands it, one per broken part. Snapped onto a
// part it grows, flickers five times while it scans, shows the broken bone and waits for a tap on
// it; the tap fixes the bone with a star burst, and 0.8 s later the tool reports an action while
// parts remain and its completion after the last. Promises:
// - only the first list of pictures of a visit is kept;
// - the bone takes its tap once, and only from half a second after the broken bone begins to show;
// - the ring over the bone pulses, visible on every pulse, until the tap.
class XrayTool : public GenericTool {
 public:
  XrayTool();

  void setViews(const std::vector<std::shared_ptr<rt::Clip>>& views);
  void activate() override;
  void deactivate() override;
  // Shows the picture of the part found; an index outside the list changes nothing.
  void setCurrentView(int i);
  void animate() override;
  void setCoords(rt::Point pt) { setPosition(pt.x, pt.y); }
  const std::shared_ptr<rt::Clip>& getView() const { return view; }
  int getIterator() const { return iterator; }
  const std::shared_ptr<ToolBurst>& getStarBurst() const { return burst_; }
  void disconnect() override;

 private:
  void show(const std::shared_ptr<rt::Clip>& next);
  std::shared_ptr<rt::DisplayObject> part(const char* name) const;
  void screenOn();
  void screenOff();
  void armBone();
  void pulse();
  void boneClicked(rt::PointerEvent&);
  void shrink();
  void partDone();

  std::vector<std::shared_ptr<rt::Clip>> viewsVect;
  std::shared_ptr<rt::Clip> view;
  int iterator = 0;
  bool helperDisabled = false;
  std::shared_ptr<BlastCartoonStarsEffect> stars_;
  std::shared_ptr<ToolBurst> burst_;
  rt::anim::Timeline scan_;
  rt::anim::Timeline fix_;
};
