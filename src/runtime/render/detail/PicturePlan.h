#pragma once

#include <vector>

#include "runtime/render/Damage.h"
#include "runtime/render/detail/SubtreePictures.h"
#include "runtime/render/detail/TreeDrawer.h"
#include "runtime/render/detail/WorkerPool.h"

namespace rt {

// Chooses, before the bands draw, the subtrees of a frame that are composited from pictures
// (the topmost ones whose look held since the frame before), and draws the pictures they lack,
// on the pool's threads when there is one. A picture is drawn whole, in fixed strips, so its
// pixels never depend on the thread count. Only subtrees that reach the damaged pixels are
// offered. Returns the whole pixels that pictures drawn under no fade, mask or clip hide with
// opaque pixels, which need no clearing.
std::vector<PixelRect> planPictures(SubtreePictures& pictures, const FrameParts& parts,
                                    const Matrix& toDevice, const Rect& damage, const Rect& target,
                                    WorkerPool* pool);

}  // namespace rt
