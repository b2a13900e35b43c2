#pragma once

#include <string>

#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"

namespace rt {

// Writes the stage as it shows now: a stage-sized picture on white, one pixel per stage pixel.
bool writeStageShot(const Stage& stage, const std::string& path, std::string* error);
// The same, as the whole screen shows it: the stage at its place, the bands beside it carrying
// on the stage's own edge rows (or columns).
bool writeScreenShot(const Stage& stage, const StageFit& fit, const std::string& path,
                     std::string* error);

}  // namespace rt
