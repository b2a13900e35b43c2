/*
 * Tints the shared pieces; setBandages must come first.
 */
#include "tools/BandageTool.h"

void BandageTool::setColor(std::uint32_t tint) {
  for (const auto& piece : *currentBandages)
    piece->setTint(tint, 0.5);
  colorSelected = true;
}
