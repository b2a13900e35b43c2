/*
 * Works out the screen-dependent sizes that layouts read, and creates art by class name. The
 * values are shared static state, so computeRescaleFactors has to run before a layout uses them.
 */
#include "mobile/utils/DisplayUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/DesignHeight.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Stage.h"

void DisplayUtils::registerReset() {
  static const rt::OnReset onReset([] {
    LEFT_OFFSET = INTERFACE_SCALE = FINGERTIP = 0;
    IS_HD_SCREEN = false;
  });
}

void DisplayUtils::computeRescaleFactors(double stageWidth, double stageHeight, double dpi,
                                         double screenDiagonal) {
  registerReset();
  const double larger = std::max(stageWidth, stageHeight);
  const double smaller = std::min(stageWidth, stageHeight);
  // Pixels per design unit; dividing a pixel length by r turns it into design units.
  const double r = smaller / DESIGN_HEIGHT;
  // With r = 2 and a longer side of 2400 px, (2400 - 2048) / 2 / 2 gives 88. A screen narrower
  // than the scaled 1024 gives a negative offset.
  LEFT_OFFSET = (larger - ORIGINAL_WIDTH * r) / 2 / r;

  FINGERTIP = rt::Stage::fingertipPixelsAt(dpi) / r;

  const double pixels = std::max(screenDiagonal, std::hypot(stageWidth, stageHeight));
  // For example, 1800 px at 240 dpi make 7.5 inches, and the middle branch below gives 6 / 7.5 =
  // 0.8.
  const double diagonal = dpi > 0 ? pixels / dpi : std::numeric_limits<double>::infinity();
  // The jumps at 6 and 9.7 inches are how the game has always sized its corner buttons.
  if (diagonal < 6)
    INTERFACE_SCALE = 0.75;
  else if (diagonal < 9.7)
    INTERFACE_SCALE = 6 / diagonal;
  else
    INTERFACE_SCALE = 0.7;
}

double DisplayUtils::fingerGap(double leftWidth, double rightWidth, double margin) {
  // Half the summed widths is the centre distance at zero gap. A fingertip of 100 with widths 60
  // and 80 needs 100 - 70 = 30, which wins over a margin of 10.
  return std::max(margin, FINGERTIP - (leftWidth + rightWidth) / 2);
}

// The game ships a single, standard-resolution art set, so no screen ever counts as HD.
void DisplayUtils::determineHDScreen(const std::string&) {
  registerReset();
  IS_HD_SCREEN = false;
}

void DisplayUtils::setGraphicsToSD() {
  registerReset();
  IS_HD_SCREEN = false;
}

std::shared_ptr<rt::Clip> DisplayUtils::getAsset(const std::string& className) {
  return rt::ArtLibrary::shared().createByClass(className);
}
