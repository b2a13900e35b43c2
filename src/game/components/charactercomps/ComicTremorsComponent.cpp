#include "components/charactercomps/ComicTremorsComponent.h"

#include <utility>

// Passes fixed settings to TremorsComponent and adds no behaviour of its own; the designated
// initialisers must follow the order of that type's fields.
ComicTremorsComponent::ComicTremorsComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip)
    : TremorsComponent(key, std::move(clip),
                       {.wholeClip = true,
                        .spread = 1,
                        .wholeOffsets = false,
                        .driftLimit = 1,
                        .volume = 0.02,
                        .signalsStop = false}) {}
