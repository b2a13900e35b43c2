#pragma once

#include "runtime/particles/Emitter.h"

// The outfit burst: 40 quick stars shot out fast in any orientation.
class GalleryBlastCartoonStarsEffect : public rt::Emitter {
 public:
  GalleryBlastCartoonStarsEffect();
};
