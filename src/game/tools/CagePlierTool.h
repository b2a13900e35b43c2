#pragma once

#include "tools/JawsTool.h"

// The cage cutter: snaps shut on each lock of the bunny's cage; the cage plays the breaking
// lock, so the cutter itself is silent.
class CagePlierTool : public JawsTool {
 public:
  CagePlierTool();

  void closePliers() override;
};
