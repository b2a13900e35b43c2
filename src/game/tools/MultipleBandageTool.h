#pragma once

#include "tools/BandageTool.h"

// The chipmunk's bandages in three groups (0 neck, 1 hand, 2 leg), each needing its own colour.
// A group used up raises an action, and after the last group also the completion.
class MultipleBandageTool : public BandageTool {
 public:
  int getBandageID() const { return currentBandageID; }

 protected:
  void handedOver() override;

 private:
  int currentBandageID = 0;
};
