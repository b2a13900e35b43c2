#pragma once

#include <memory>
#include <string>

namespace rt {

// Something that opens an already checked URL outside the game.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the URL was handed over; whether anything answers it is not known.
  virtual bool launch(const std::string& url) = 0;
};

// Hands the URL to the current opener when isOpenableUrl allows it; any other URL is refused and
// logged (by its scheme only) and nothing is started. Fire and forget: true when handed over.
bool openURL(const std::string& url);

// The opener openURL uses. Until the host sets one (and after a test reset) it is a
// RecordingUrlOpener, so tests and headless runs never launch anything.
void setUrlOpener(std::shared_ptr<UrlOpener> opener);
const std::shared_ptr<UrlOpener>& urlOpener();

}  // namespace rt
