#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Image.h"

namespace rt {

// A picture of the art library for review at a glance: one labelled cell per art file (its key,
// its frame count, its first frame scaled to fit), in key order. Parts the file starts hidden are
// drawn too, faded and boxed, and the cell's label counts them. A file that does not load gets a
// cell saying so, and its error is listed, so one bad file never hides the others.
struct ContactSheet {
  std::shared_ptr<Image> image;
  int cells = 0;
  int hiddenParts = 0;
  std::vector<std::string> problems;
};

// Every art file whose key starts with `prefix` (all of them when it is empty).
ContactSheet drawContactSheet(ArtLibrary& library, const std::string& prefix);

// Draws the sheet and writes it as a PNG; the problems go to the log as warnings. False (with the
// reason in `error`) when the PNG cannot be written.
bool writeContactSheet(ArtLibrary& library, const std::string& prefix, const std::string& path,
                       std::string* error);

}  // namespace rt
