#include "runtime/storage/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace rt {

namespace {

std::optional<std::string> fromProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path accountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path defaultDataDirectory() {
  return defaultDataDirectory(fromProcessEnvironment);
}

std::filesystem::path defaultDataDirectory(const EnvironmentLookup& environment) {
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (const auto xdg = environment("XDG_DATA_HOME");
      xdg && std::filesystem::path(*xdg).is_absolute())
    return std::filesystem::path(*xdg) / "mossmend";
  std::filesystem::path home;
  if (const auto h = environment("HOME"); h && !h->empty())
    home = *h;
  else
    home = accountHome();
  return home / ".local" / "share" / "mossmend";
}

}  // namespace rt
