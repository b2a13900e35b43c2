#pragma once

#include <filesystem>
#include <string>

#include "CareVisit.h"
#include "PetTreatments.h"

// What a played care level left in the saved record and on the map.
struct CareLevelResult {
  // Empty when every step happened; else the first one that did not.
  std::string fault;
  bool completed = false;
  int clothing = -2;
  int accessory = -2;
  // The next level's button on the map grew from its locked size.
  bool nextUnlocked = false;
  // Pictures the camera button saved.
  int snapshots = 0;
};

// Outfit presses the scripts make: the accessories twice (their second item), the clothes once
// (their first).
constexpr int ACCESSORY_PRESSES = 2;
constexpr int CLOTHES_PRESSES = 1;
constexpr int ACCESSORY_SAVED = 1;
constexpr int CLOTHES_SAVED = 0;

// Pictures saved in the data folder's camera roll.
int snapshotsIn(const std::filesystem::path& dataFolder);

// How often each outfit collection is pressed.
struct OutfitPresses {
  int accessory = ACCESSORY_PRESSES;
  int clothes = CLOTHES_PRESSES;
};

// Plays the pet's level from the map to the map again, with the levels before it completed.
CareLevelResult playCareLevel(CarePlay& play, const PetTreatment& pet, OutfitPresses outfit = {});
// Plays it from a map that is already shown.
CareLevelResult playCareLevelFromMap(CareVisit& visit, const PetTreatment& pet,
                                     OutfitPresses outfit = {});
