#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

// Class-wide screen values read by the layouts, and the resolution switch.
// Promises:
// - LEFT_OFFSET, INTERFACE_SCALE and FINGERTIP are 0 until computeRescaleFactors runs;
// - IS_HD_SCREEN stays false: there is only standard-resolution art.
class DisplayUtils {
 public:
  DisplayUtils() = delete;

  static constexpr double ORIGINAL_WIDTH = 1024;
  static constexpr double MAX_WIDTH = 1388;

  // The left margin, in design units, of a 1024-wide area centred on the screen.
  static inline double LEFT_OFFSET = 0;
  // Size of the corner buttons and windows, chosen by the screen's physical diagonal.
  static inline double INTERFACE_SCALE = 0;
  static inline bool IS_HD_SCREEN = false;
  // 7 mm of the screen in design units (the runtime's fingertip): neighbouring buttons stand at
  // least this far apart, centre to centre, so each takes a whole fingertip of presses.
  static inline double FINGERTIP = 0;
  // The gap between two neighbouring buttons of these widths: the margin, or more where their
  // fingertips would overlap.
  static double fingerGap(double leftWidth, double rightWidth, double margin);

  // Sides in pixels, either order; a DPI of 0 counts as a screen of infinite diagonal. The
  // diagonal, in pixels, is the whole screen's when the stage fills only part of it.
  static void computeRescaleFactors(double stageWidth, double stageHeight, double dpi,
                                    double screenDiagonal = 0);
  static void determineHDScreen(const std::string& os);
  static void setGraphicsToSD();
  // A new instance of the art class of that name, taking presses; throws rt::ArtError when the
  // art library has no such class.
  static std::shared_ptr<rt::Clip> getAsset(const std::string& className);

 private:
  static void registerReset();
};
