#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

namespace rt {

// Reads one art file (the SVG subset of the art library) into a clip: groups and shapes with an
// id become named children, data-frames put children on frames, data-labels names frames,
// visibility="hidden" starts a child hidden. Every call builds a new tree. Anything outside the
// subset, or that does not read, throws ArtError naming the file and line; nothing half-built
// is ever returned.
//
// Images are PNGs named by a plain relative path inside `folder` (no "..", no absolute path).
std::shared_ptr<Clip> loadArt(std::string_view bytes, const std::string& fileName,
                              const std::filesystem::path& folder);
std::shared_ptr<Clip> loadArtFile(const std::filesystem::path& file);

}  // namespace rt
