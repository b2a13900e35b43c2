#pragma once

#include <string>

#include "runtime/display/Stage.h"

namespace rt {

// Writes the stage as it shows now: a stage-sized picture on white, one pixel per stage pixel.
bool writeStageShot(const Stage& stage, const std::string& path, std::string* error);

}  // namespace rt
