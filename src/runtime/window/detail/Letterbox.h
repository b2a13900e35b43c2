#pragma once

#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

// Where a stage-sized frame goes in a window of another size: scaled as large as fits, keeping
// its proportions, centred, the rest left as bars. Maps window points back to stage pixels
// (points on the bars map outside the stage). The bars carry on the frame's own edges: each is
// its nearest row or column of the frame, stretched.
struct Letterbox {
  struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  struct Bar {
    IntRect from;  // in stage pixels
    IntRect to;    // in window pixels
  };

  double scale = 1;
  double left = 0, top = 0;  // the frame's corner in the window
  double width = 0, height = 0;
  int stageWidth = 0, stageHeight = 0, windowWidth = 0, windowHeight = 0;

  static Letterbox fit(int stageWidth, int stageHeight, int windowWidth, int windowHeight);
  Point toStage(Point window) const;
  // Where the frame goes, in whole window pixels.
  IntRect target() const;
  std::vector<Bar> bars() const;
};

}  // namespace rt
