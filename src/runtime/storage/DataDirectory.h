#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rt {

// Looks up an environment variable; empty when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;
// The environment of this process.
std::optional<std::string> processEnvironment(const std::string& name);

// $HOME when it is an absolute path, else the account's home folder from the user database.
std::filesystem::path homeFolder(const EnvironmentLookup& environment);

// The folder of the saved record, the analytics log and headless snapshots when --data-dir is not
// given: $XDG_DATA_HOME/mossmend when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/mossmend (the account's home folder when HOME is unset or relative).
std::filesystem::path defaultDataDirectory();
std::filesystem::path defaultDataDirectory(const EnvironmentLookup& environment);

}  // namespace rt
