#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/Image.h"

// Compares a picture with tests/runtime/render/golden/<name>.png. A pixel differs when a channel
// is more than a few levels off (antialiasing varies between Cairo builds); a few such pixels
// are allowed. On failure the actual and a difference picture are written to the build folder
// and their paths reported. MOSSMEND_BLESS=1 writes the actual picture as the new golden.
// The largest difference of one channel between two pixels.
int channelDifference(std::uint32_t a, std::uint32_t b);

void expectMatchesGolden(const rt::Image& actual, const std::string& name);
