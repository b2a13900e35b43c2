#pragma once

#include <filesystem>
#include <optional>

namespace rt {

// Where the game's assets are when no --assets folder was given: the first of <exe dir>/assets,
// <exe dir>/../assets and <exe dir>/../share/mossmend/assets that exists, else the source tree's
// assets (development builds). Returns the source tree's path even when it is missing, so that
// errors name a folder.
std::filesystem::path findAssetFolder(const std::filesystem::path& executableDir);
// `relative` under `folder` with every link resolved, or empty when that leads out of the folder
// (itself resolved) or cannot be looked at. A missing file resolves to where it would be.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
                                                   const std::filesystem::path& relative);
// The folder of the running executable.
std::filesystem::path executableFolder();

}  // namespace rt
