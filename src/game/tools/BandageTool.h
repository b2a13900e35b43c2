#pragma once

#include <cstdint>
#include <memory>

#include "tools/DressingTool.h"

// Carries the pet's own bandage pieces, one per pick, once a colour has been chosen.
class BandageTool : public DressingTool {
 public:
  bool colorSelected = false;

  // Keeps the list object itself, so a later pick goes on where the last one stopped.
  void setBandages(std::shared_ptr<BandageList> list) { currentBandages = std::move(list); }
  // Tints the pieces still in the list halfway towards 0xRRGGBB; placed pieces keep theirs.
  void setColor(std::uint32_t tint);

 protected:
  bool ready() const override { return colorSelected; }
};
