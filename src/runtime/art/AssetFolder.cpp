/*
 * Locates the assets relative to the executable, whose own folder comes from a /proc link.
 */
#include "runtime/art/AssetFolder.h"

#include <system_error>

namespace rt {

std::filesystem::path findAssetFolder(const std::filesystem::path& executableDir) {
  const std::filesystem::path candidates[] = {
      executableDir / "assets",
      executableDir / ".." / "assets",
      executableDir / ".." / "share" / "mossmend" / "assets",
  };
  std::error_code ec;
  // A candidate counts only if it holds an art folder; a lookup error reads as absent.
  for (const auto& candidate : candidates)
    if (std::filesystem::is_directory(candidate / "art", ec)) return candidate.lexically_normal();
  return MOSSMEND_SOURCE_ASSETS;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
  // If the link cannot be read, the current directory stands in.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace rt
