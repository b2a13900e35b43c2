/*
 * Finds the Field for a display property name by an exact, case-sensitive search of a fixed table,
 * and throws when there is none.
 */
#include "runtime/anim/Property.h"

#include <array>
#include <utility>

namespace rt::tween {

Field displayField(std::string_view name) {
  // Path and Custom have no name here, so "path" throws; Prop::path looks up "x" and then
  // overwrites the field.
  static constexpr std::array<std::pair<std::string_view, Field>, 12> kFields{{
      {"x", Field::X},
      {"y", Field::Y},
      {"scaleX", Field::ScaleX},
      {"scaleY", Field::ScaleY},
      {"scale", Field::Scale},
      {"rotation", Field::Rotation},
      {"alpha", Field::Alpha},
      {"autoAlpha", Field::AutoAlpha},
      {"skewX", Field::SkewX},
      {"width", Field::Width},
      {"height", Field::Height},
      {"tint", Field::Tint},
  }};
  for (const auto& [key, field] : kFields)
    if (key == name) return field;
  throw std::invalid_argument("a display object has no tweenable property \"" + std::string(name) +
                              "\"");
}

}  // namespace rt::tween
