#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "CareVisit.h"

// How each pet is cured, from the open room to the moment its outfit collections open: the
// tools in an order the shelf allows, each used on the parts of the pet that need it. Each
// returns the first step that did not happen as a child would see it, or an empty text.
struct PetTreatment {
  const char* pet;        // the pet's class
  const char* mapButton;  // the picture of its button on the map
  int level;              // its place in map order
  std::function<std::string(CareVisit&)> cure;

  friend void PrintTo(const PetTreatment& p, std::ostream* out) { *out << p.pet; }
};

// The six care levels in map order.
const std::vector<PetTreatment>& petTreatments();
