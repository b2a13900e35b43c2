#pragma once

#include <bit>
#include <cstdint>

#include "runtime/display/Container.h"
#include "runtime/render/detail/ColorTint.h"

namespace rt {

// Hashes of what an object is drawn with, to tell one frame's look from the last one's.
inline std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

inline std::uint64_t mix(std::uint64_t h, double v) {
  return mix(h, std::bit_cast<std::uint64_t>(v));
}

inline std::uint64_t mix(std::uint64_t h, const Matrix& m) {
  for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    h = mix(h, v);
  return h;
}

inline std::uint64_t mix(std::uint64_t h, const Rect& r) {
  for (const double v : {r.x, r.y, r.width, r.height})
    h = mix(h, v);
  return h;
}

inline std::uint64_t mix(std::uint64_t h, const ColorTint& t) {
  for (const double v : {t.keepR, t.keepG, t.keepB, t.r, t.g, t.b})
    h = mix(h, v);
  return h;
}

// Every number of a subtree, as a mask's subtree draws in full whatever its flags say.
inline std::uint64_t subtreeLook(const DisplayObject& o, std::uint64_t h) {
  h = mix(h, o.revision());
  if (const auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children())
      h = subtreeLook(*child, h);
  return h;
}

// A mask's look where it clips `masked`: its subtree and its place beside the masked object.
inline std::uint64_t maskLook(const DisplayObject& masked, const DisplayObject& mask,
                              const DisplayObject& root, const Matrix& maskedParentToDevice) {
  const DisplayObject* maskParent = mask.parent();
  const DisplayObject* maskedParent = &masked == &root ? &masked : masked.parent();
  Matrix toDevice = maskedParentToDevice;
  if (maskParent != nullptr && maskedParent != nullptr)
    toDevice = maskedParentToDevice * maskParent->transformTo(maskedParent);
  return subtreeLook(mask, mix(0, toDevice));
}

}  // namespace rt
