#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "runtime/sound/Sound.h"

// Spots dried or wiped off by rubbing: the towel and blower over wet fur, the eye wipe over
// rheum.
struct WipeSpot {
  std::shared_ptr<rt::DisplayObject> clip;
  std::string id;
  // Its fade-out has started.
  bool wipeInProgress = false;
};

// One rubbing step at a tool point in design units. Every spot whose box holds the point sounds
// the wipe (resumed, or played looping at the volume when it has stopped) and loses 0.08 alpha,
// never going below 0; one that drops below half alpha fades out in 0.2 s and is handed to
// faded, once. Answers whether every spot is clear: at alpha 0, or fading out.
bool wipeSpots(std::vector<WipeSpot>& spots, rt::Point point, rt::Sound* sound, double volume,
               const std::function<void(const WipeSpot&)>& faded);

// The wipe sound of a key in "sfx", started looping and paused at once, ready to resume; none
// when the game registered no such sound.
std::shared_ptr<rt::Sound> preparedWipeSound(const std::string& key);
