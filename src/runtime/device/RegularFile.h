#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// Reads a whole regular file of at most `maxBytes`. Promises:
// - a folder, FIFO, device or socket in its place is refused without blocking on it (the type is
//   checked on the opened descriptor, so a link swapped in meanwhile changes nothing);
// - a larger file, or one that grows past the limit while it is read, is refused;
// - it never throws: on failure it returns empty and says why in `error` (the caller names the
//   file).
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* error);

}  // namespace rt
