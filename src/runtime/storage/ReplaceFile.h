#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Puts `bytes` in place of `path` whole or not at all: they go to a temporary of a fresh name
// beside it (created exclusively, so nothing planted there is followed), are synced, and the
// temporary is renamed over the path, which replaces whatever entry stood there (a pipe or a link
// included) without opening it. The file is readable by everyone, as an ordinary file. On failure
// nothing is left behind and `error` says why, naming the file and the system's reason ("No space
// left on device").
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* error);

}  // namespace rt
