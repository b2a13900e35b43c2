/*
 * Gives FingerTool the towel's picture and changes nothing else.
 */
#pragma once

#include "tools/FingerTool.h"

class TowelTool : public FingerTool {
 public:
  TowelTool() : FingerTool("tools.towel_tool_view") {}
};
