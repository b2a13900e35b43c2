/*
 * Answers which elements, attributes and nestings are allowed, the first two from one table. An
 * element's rule gives its own attributes and says whether it also takes the shared placement and
 * presentation ones. Nesting and the renderable and gradient groups are spelled out in their own
 * functions, so a new element may need adding there as well as in kRules.
 */
#include "runtime/art/detail/SvgSchema.h"

#include <algorithm>
#include <initializer_list>

namespace rt::svg {

namespace {

using Names = std::initializer_list<std::string_view>;

// A Names only views the array behind its braces, so a list written in a call lasts just for that
// call.
bool among(std::string_view name, Names names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

const Names kPresentation = {"fill",           "fill-opacity",   "stroke",         "stroke-width",
                             "stroke-opacity", "stroke-linecap", "stroke-linejoin"};
const Names kPlaced = {"id", "data-name", "transform", "data-frames", "visibility", "opacity"};

struct ElementRule {
  std::string_view element;
  bool placed;  // takes the presentation attributes, an id, frames and a transform
  Names own;
};

const ElementRule kRules[] = {
    {"svg", false, {"xmlns", "version", "width", "height", "viewBox", "id", "data-labels"}},
    {"g", true, {"data-labels"}},
    {"rect", true, {"x", "y", "width", "height", "rx", "ry"}},
    {"circle", true, {"cx", "cy", "r"}},
    {"ellipse", true, {"cx", "cy", "rx", "ry"}},
    {"line", true, {"x1", "y1", "x2", "y2"}},
    {"polyline", true, {"points"}},
    {"polygon", true, {"points"}},
    {"path", true, {"d"}},
    {"text", true, {"x", "y", "font-size", "font-weight", "text-anchor"}},
    {"image", true, {"x", "y", "width", "height", "href", "xlink:href"}},
    {"use", true, {"x", "y", "href", "xlink:href"}},
    {"defs", false, {"id"}},
    {"linearGradient", false, {"id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform"}},
    {"radialGradient",
     false,
     {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform"}},
    {"stop", false, {"offset", "stop-color", "stop-opacity"}},
};

const ElementRule* ruleOf(std::string_view element) {
  for (const auto& rule : kRules)
    if (rule.element == element) return &rule;
  return nullptr;
}

}  // namespace

bool isKnownElement(std::string_view element) {
  return ruleOf(element) != nullptr;
}

// Own attributes are tried first, then the shared groups: fill on a rect passes because rect is
// placed, while fill on a linearGradient does not. The root svg takes presentation attributes but
// not transform or data-frames.
bool isAllowedAttribute(std::string_view element, std::string_view attribute) {
  const ElementRule* rule = ruleOf(element);
  if (!rule) return false;
  if (among(attribute, rule->own)) return true;
  if (element == "svg") return attribute.starts_with("xmlns:") || among(attribute, kPresentation);
  return rule->placed && (among(attribute, kPlaced) || among(attribute, kPresentation));
}

bool isRenderable(std::string_view element) {
  return among(element, {"g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path",
                         "text", "image", "use"});
}

bool isGradient(std::string_view element) {
  return element == "linearGradient" || element == "radialGradient";
}

// Only the pairing is judged: an unknown child under a g gives true, so isKnownElement() has to be
// asked separately. Shapes, text, image and use may hold nothing.
bool mayContain(std::string_view parent, std::string_view child) {
  if (isGradient(parent)) return child == "stop";
  if (child == "stop" || child == "svg") return false;
  return parent == "svg" || parent == "g" || parent == "defs";
}

}  // namespace rt::svg
