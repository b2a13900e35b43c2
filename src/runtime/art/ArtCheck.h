#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/art/ArtError.h"
#include "runtime/art/ArtLibrary.h"

namespace rt {

// Loads every art file of an asset folder a few at a time, on the game's own thread between
// frames, so that a damaged file is found while the game starts and not when its screen first
// opens. Promises:
// - each file is loaded as the game would load it, with a library of the check's own that is let
//   go at once: the game's own art and its cache are not touched;
// - step() loads files until its time is up (at least one file a call), so no frame waits long;
// - a required file that is not there is a fault too, found before any file is loaded;
// - the first file that does not load ends the check, its fault kept.
class ArtCheck {
 public:
  // `required`: the files the game will ask for (its registry's), each of which must be there.
  explicit ArtCheck(std::filesystem::path assetFolder,
                    const std::vector<std::filesystem::path>& required = {});

  // True once every file was loaded or one was found damaged.
  bool step(std::chrono::steady_clock::duration budget);
  bool done() const { return fault_.has_value() || next_ == files_.size(); }
  const std::optional<ArtError>& fault() const { return fault_; }
  std::size_t checked() const { return next_; }
  std::size_t total() const { return files_.size(); }

 private:
  std::filesystem::path folder_;
  std::vector<ArtLibrary::Entry> files_;
  std::size_t next_ = 0;
  std::optional<ArtError> fault_;
};

}  // namespace rt
