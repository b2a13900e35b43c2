/*
 * Picks the assets folder by probing places near the executable, and resolves relative paths so
 * that the result stays under a given root.
 */
#include "runtime/art/detail/AssetFolder.h"

#include <algorithm>
#include <system_error>

namespace rt {

std::filesystem::path findAssetFolder(const std::filesystem::path& executableDir) {
  const std::filesystem::path candidates[] = {
      executableDir / "assets",
      executableDir / ".." / "assets",
      executableDir / ".." / "share" / "mossmend" / "assets",
  };
  // With an error_code, a candidate that cannot be looked at counts as absent and the search goes
  // on.
  std::error_code ec;
  for (const auto& candidate : candidates)
    if (std::filesystem::is_directory(candidate / "art", ec)) return candidate.lexically_normal();
  return MOSSMEND_SOURCE_ASSETS;
}

std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
                                                   const std::filesystem::path& relative) {
  std::error_code ec;
  const auto root = std::filesystem::canonical(folder.empty() ? "." : folder, ec);
  if (ec) return std::nullopt;
  auto resolved = std::filesystem::weakly_canonical(root / relative, ec);
  if (ec) return std::nullopt;
  // Whole path components are compared: under root /a/art, /a/art2/x fails at art2 although its
  // text begins the same.
  if (std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end()).first != root.end())
    return std::nullopt;
  return resolved;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace rt
