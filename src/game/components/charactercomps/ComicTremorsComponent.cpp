#include "components/charactercomps/ComicTremorsComponent.h"

#include <utility>

ComicTremorsComponent::ComicTremorsComponent(std::shared_ptr<rt::Clip> clip)
    : TremorsComponent(std::move(clip), {.wholeClip = true,
                                         .spread = 1,
                                         .wholeOffsets = false,
                                         .driftLimit = 1,
                                         .volume = 0.02,
                                         .signalsStop = false}) {}
