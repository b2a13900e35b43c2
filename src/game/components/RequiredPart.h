#pragma once

#include <memory>
#include <string>

#include "runtime/display/Container.h"

// A child a component cannot work without. A look that lacks it is an error naming the look
// (its art key, else its name) and the child, thrown while the pet is built, never a crash later.
std::shared_ptr<rt::DisplayObject> requiredPart(const rt::Container& look, const std::string& name);
