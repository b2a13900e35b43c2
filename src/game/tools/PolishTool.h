#pragma once

#include <memory>
#include <vector>

#include "runtime/anim/Timeline.h"
#include "runtime/display/Clip.h"
#include "runtime/display/PointerEvent.h"
#include "tools/ArtTool.h"
#include "tools/ToolBurst.h"

class BlastCartoonStarsEffect;
class Tutorial;

// The magnifying glass with its nail file, for the pony's hooves and the chipmunk's teeth.
// Snapped beside a part, the glass grows and shows the pet's magnified picture, and a file comes
// up that the player draws across it; three quick leftward strokes polish the part, and the tool
// reports its completion 0.65 s after the third. Promises:
// - a stroke is a move of the file more than 25 units to the left since the last frame in which
//   the file lay on the spot, and none counts while the last stroke's dust still falls;
// - its own swipe hint shows once per setViews, at the first polishing after it;
// - the completion comes once per polishing; a put-down tool is no longer busy.
class PolishTool : public ArtTool {
 public:
  PolishTool();

  bool isIdle = false;

  // The pet's magnified pictures; only the first is shown.
  void setViews(const std::vector<std::shared_ptr<rt::Clip>>& views);
  void activate() override;
  // The glass held against the hooves or the teeth.
  rt::Point workingEnd() override { return hotspotMiddle(); }
  void deactivate() override;
  void animate() override;
  // Glides beside the part, the lens over it.
  void setCoords(rt::Point pt);
  void update(double dt) override;
  std::shared_ptr<rt::DisplayObject> getPileHotspot() const;
  const std::shared_ptr<Tutorial>& getTutorial() const { return tutorial_; }
  const std::shared_ptr<ToolBurst>& getStarBurst() const { return burst_; }
  void disconnect() override;

 private:
  std::shared_ptr<rt::DisplayObject> magnified(int i) const;
  void showPicture();
  void bringFile();
  void filePressed(rt::PointerEvent&);
  void stroke();
  void dustSettled() { isPolishing = false; }
  void end();
  void finish();

  std::shared_ptr<rt::Container> magnifier_;
  std::shared_ptr<rt::DisplayObject> lens_;
  std::shared_ptr<rt::Container> container_;
  std::shared_ptr<rt::Container> pile_;
  std::shared_ptr<rt::Container> dust_;
  std::shared_ptr<rt::DisplayObject> spot_;
  std::vector<std::shared_ptr<rt::Clip>> viewsVect;
  int iterator = 0;
  rt::Point recorded_;
  bool isPolishing = false;
  bool tutorialShown = false;
  std::shared_ptr<Tutorial> tutorial_;
  std::shared_ptr<BlastCartoonStarsEffect> stars_;
  std::shared_ptr<ToolBurst> burst_;
  rt::anim::Timeline polishing_;
  rt::anim::Timeline ending_;
};
