#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"

// The pieces a pet still has to be dressed with, in placing order. The pet's component owns the
// list object and hands the very same object to the tool, so a piece the tool hands over is gone
// from both at once.
using BandageList = std::vector<std::shared_ptr<rt::DisplayObject>>;
