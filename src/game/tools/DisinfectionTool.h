#pragma once

#include "tools/FingerTool.h"

// The disinfectant bottle, tipped over while in the hand and upright when put down.
class DisinfectionTool : public FingerTool {
 public:
  DisinfectionTool() : FingerTool("tools.disinfection_tool_view") {}

  void activate() override;
  void deactivate() override;
};
