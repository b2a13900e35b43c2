#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

namespace rt {

// Reads one art file (the SVG subset of the art library) into a clip. Every call builds a new
// tree; anything outside the subset, or that does not read, throws ArtError naming the file and
// line, and nothing half-built is ever returned.
// - The root <svg> is the clip (its viewBox, width, height, id, version and xmlns are framing
//   only); every <g> is a Clip, named by its id when it has one. Ids are unique in a file; a
//   child whose name repeats one used elsewhere in the file takes it from data-name instead.
// - A shape, <text> or <image> with an id is a named Shape, Text or Bitmap child; its transform
//   becomes the child's x, y, rotation, skew and scale. Unnamed shapes side by side on the same
//   frames are one unnamed Shape, their transforms baked into the paths.
// - <use href="#id"> is a copy of the target in its place, named by the use's own id.
// - data-frames puts a child on frames of its parent clip, whose frame count is the highest frame
//   its children name; data-labels names frames; visibility="hidden" starts a child hidden.
// - Gradients: coordinates, gradientUnits, gradientTransform and stops; they always pad.
// - Images are PNGs named by a plain relative path inside `folder` (no "..", no absolute path).
std::shared_ptr<Clip> loadArt(std::string_view bytes, const std::string& fileName,
                              const std::filesystem::path& folder);
std::shared_ptr<Clip> loadArtFile(const std::filesystem::path& file);

}  // namespace rt
