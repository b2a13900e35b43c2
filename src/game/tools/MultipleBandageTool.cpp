/*
 * Stays silent until a group's list empties; the id reaches 3 after the last.
 */
#include "tools/MultipleBandageTool.h"

void MultipleBandageTool::handedOver() {
  if (!currentBandages->empty()) return;
  ++currentBandageID;
  bandageCounter = 0;
  colorSelected = false;
  raiseNextFrame(action);
  if (currentBandageID > 2) raiseNextFrame(complete);
}
