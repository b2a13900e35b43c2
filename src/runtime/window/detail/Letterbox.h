#pragma once

#include "runtime/display/Geometry.h"

namespace rt {

// Where a stage-sized frame goes in a window of another size: scaled as large as fits, keeping
// its proportions, centred, the rest left as bars. Maps window points back to stage pixels
// (points on the bars map outside the stage).
struct Letterbox {
  double scale = 1;
  double left = 0, top = 0;  // the frame's corner in the window
  double width = 0, height = 0;

  static Letterbox fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight);
  Point toStage(Point window) const;
};

}  // namespace rt
