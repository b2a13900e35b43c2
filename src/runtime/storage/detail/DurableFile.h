#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Writes `bytes` to a new file "<target>.tmp-XXXXXX" (created exclusively, so nothing planted
// there is followed) and syncs it. Returns its path, or empty with the reason (naming the file)
// and nothing left behind.
std::optional<std::filesystem::path> writeSyncedTemporary(const std::filesystem::path& target,
                                                          std::string_view bytes,
                                                          std::string* error);

// Whether `file` is a temporary of writeSyncedTemporary for `target`: one that a run killed
// while saving left behind.
bool isTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& target);

enum class Replacement {
  Done,              // the new contents are in place and on disk
  InPlaceNotSynced,  // in place, but the folder could not be synced: a power cut may undo it
  Refused,           // the old file is untouched
};

// Replaces `target` with `bytes` so that a crash or a refused write at any moment leaves either
// the old or the new contents under `target`: it is never missing. The new bytes are synced in a
// temporary, a copy of the current target (when there is one) replaces `backup`, then the
// temporary is renamed over the target in one step and the folder is synced. Unless Done, says
// why in `error`, naming the file the step failed on.
Replacement replaceFileDurably(const std::filesystem::path& target, std::string_view bytes,
                               const std::filesystem::path& backup, std::string* error);

// Renames a damaged file to "<file>.damaged-<date>-<time>" (with "-2", "-3"… when taken) so that
// it is kept for inspection but never read again. Returns the new path, or empty with the reason.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* error);

}  // namespace rt
