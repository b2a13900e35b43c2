#pragma once

#include <filesystem>

namespace rt {

struct ServicesSetup {
  std::filesystem::path dataDir;  // --data-dir, or defaultDataDirectory()
  bool headless = false;          // --headless
};

// Points the services at what this run uses: the analytics log at <data-dir>/analytics.jsonl;
// the camera roll at <data-dir>/snapshots when headless (never through a link planted there), else
// defaultCameraRollFolder(); URLs to xdg-open in a window, only recorded when headless.
void setUpServices(const ServicesSetup& setup);

}  // namespace rt
