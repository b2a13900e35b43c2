#pragma once

namespace rt {

// The stage a screen shows: the whole screen, or, on a screen narrower than the stage may be, a
// stage of the narrowest shape as wide as the screen, centred between a band above and one below.
struct StageFit {
  int width = 0, height = 0;  // the stage, in pixels of the screen
  int left = 0, top = 0;      // its corner on the screen
  int screenWidth = 0, screenHeight = 0;

  // narrowest: the least width / height the stage may have.
  static StageFit onScreen(int screenWidth, int screenHeight, double narrowest);
};

}  // namespace rt
