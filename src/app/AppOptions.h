#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  // When not given: headless runs use 1024x768 at 132 DPI, windows ask the display.
  std::optional<int> width;
  std::optional<int> height;
  std::optional<double> dpi;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> dataDir;
  bool verbose = false;
  std::optional<std::string> script;
  bool fullscreen = false;
  std::optional<std::string> assetsDir;
  std::optional<std::string> artSheet;  // the picture to write
  std::string artSheetPrefix;           // only keys starting with it; empty for all
};

// The options, or the exit code when the run ends here (0 after --help; 2 after a bad option,
// with the usage printed to stderr).
std::variant<AppOptions, int> parseOptions(int argc, const char* const* argv);

}  // namespace app
