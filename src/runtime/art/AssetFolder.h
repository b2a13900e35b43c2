#pragma once

#include <filesystem>

namespace rt {

// Where the game's assets are when no --assets folder was given: the first of <exe dir>/assets,
// <exe dir>/../assets and <exe dir>/../share/mossmend/assets that exists, else the source tree's
// assets (development builds). Returns the source tree's path even when it is missing, so that
// errors name a folder.
std::filesystem::path findAssetFolder(const std::filesystem::path& executableDir);
// The folder of the running executable.
std::filesystem::path executableFolder();

}  // namespace rt
