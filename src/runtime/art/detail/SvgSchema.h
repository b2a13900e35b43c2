#pragma once

#include <string_view>

namespace rt::svg {

// The subset an art file may use: which elements exist and which attributes each may carry.
bool isKnownElement(std::string_view element);
bool isAllowedAttribute(std::string_view element, std::string_view attribute);
// Elements that draw or hold drawings (what a clip's children and a use's target may be).
bool isRenderable(std::string_view element);
bool isGradient(std::string_view element);
// Elements that may hold other elements, and which.
bool mayContain(std::string_view parent, std::string_view child);

}  // namespace rt::svg
