/*
 * Fits a stage to a screen, keeping the full width and cutting the height when the screen is too
 * narrow.
 */
#include "runtime/display/StageFit.h"

#include <cmath>

namespace rt {

StageFit StageFit::onScreen(int screenWidth, int screenHeight, double narrowest) {
  StageFit fit{screenWidth, screenHeight, 0, 0, screenWidth, screenHeight};
  if (screenWidth <= 0 || screenHeight <= 0 || narrowest <= 0) return fit;
  if (static_cast<double>(screenWidth) / screenHeight >= narrowest) return fit;
  // 600 x 1000 at narrowest 0.75 gives height 800 and top 100.
  fit.height = static_cast<int>(std::lround(screenWidth / narrowest));
  fit.top = (screenHeight - fit.height) / 2;
  return fit;
}

}  // namespace rt
