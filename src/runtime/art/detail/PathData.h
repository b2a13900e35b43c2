#pragma once

#include <string_view>

#include "runtime/display/Path.h"

namespace rt::svg {

// Appends SVG path data (every command, absolute and relative, implicit repeats, arcs) to a path.
// Throws ValueError on anything that does not read, so no half-read path is ever drawn.
void appendPathData(std::string_view d, Path& path);

}  // namespace rt::svg
