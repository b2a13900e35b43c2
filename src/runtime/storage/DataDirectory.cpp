/*
 * Picks the folder for saved data by trying XDG_DATA_HOME, then HOME, then the user database. The
 * environment comes in as a function, so a caller can supply its own; the overload without
 * arguments uses the real one.
 */
#include "runtime/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace rt {

namespace {

std::filesystem::path accountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The call also returns 0 when the user has no entry, so found is tested too. pw_dir points into
  // buffer and is copied into the returned path before buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path homeFolder(const EnvironmentLookup& environment) {
  // A relative HOME would put the record wherever the game happens to be started.
  if (const auto home = environment("HOME"); home && std::filesystem::path(*home).is_absolute())
    return *home;
  return accountHome();
}

std::filesystem::path defaultDataDirectory() {
  return defaultDataDirectory(processEnvironment);
}

std::filesystem::path defaultDataDirectory(const EnvironmentLookup& environment) {
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (const auto xdg = environment("XDG_DATA_HOME");
      xdg && std::filesystem::path(*xdg).is_absolute())
    return std::filesystem::path(*xdg) / "mossmend";
  return homeFolder(environment) / ".local" / "share" / "mossmend";
}

}  // namespace rt
