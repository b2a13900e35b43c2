#pragma once

#include <memory>

#include "components/charactercomps/TremorsComponent.h"

// The intro comic's shiver: the whole clip moves, by a real offset of −1 to 1 on each axis, and
// its child "head" is put back on its place at construction when it lies more than 1 off it.
// resume plays "sound.tremor" at volume 0.02; pause dispatches nothing.
class ComicTremorsComponent : public TremorsComponent {
 public:
  ComicTremorsComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip);
};
