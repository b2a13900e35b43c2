#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "components/tutorial/TutorialPointer.h"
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
// - a stroke is a move of the file, while it lies on the spot, more than 25 units to the left
//   within 0.2 s (a child's quick stroke; a slow crawl is none), and none counts while the last
//   stroke's dust still falls; each stroke must start afresh;
// - its own hint shows at every polishing until the file is pressed: the finger goes down on the
//   file, carries it onto the magnified part and strokes it leftwards three times;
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
  // The file's way over the spot lately: when (tool clock, seconds) it was at which x.
  struct Mark {
    double time, x;
  };
  // The finger's hint: the file onto the magnified part and stroked across it.
  TutorialPointer::Gesture fileGesture() const;

  std::vector<std::shared_ptr<rt::Clip>> viewsVect;
  int iterator = 0;
  std::deque<Mark> way_;
  double clock_ = 0;
  bool isPolishing = false;
  std::shared_ptr<Tutorial> tutorial_;
  std::shared_ptr<BlastCartoonStarsEffect> stars_;
  std::shared_ptr<ToolBurst> burst_;
  rt::anim::Timeline polishing_;
  rt::anim::Timeline ending_;
};
