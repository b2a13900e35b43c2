/*
 * Stores each URL in call order and reports success without starting anything.
 */
#include "runtime/services/RecordingUrlOpener.h"

#include "runtime/device/Log.h"

namespace rt {

bool RecordingUrlOpener::launch(const std::string& url) {
  opened_.push_back(url);
  log::debug("url opener: would open " + url);
  return true;
}

}  // namespace rt
