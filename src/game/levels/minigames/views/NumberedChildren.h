#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"

// The children prefix0, prefix1, … of a clip, counted from 0 until a name is missing.
std::vector<std::shared_ptr<rt::DisplayObject>> numberedChildren(const rt::Container& parent,
                                                                 const std::string& prefix);
