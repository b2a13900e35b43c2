/*
 * Checks a URL against the policy and passes it to one shared opener, which starts out as the
 * recording one and returns to it on reset.
 */
#include "runtime/services/UrlOpener.h"

#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/detail/UrlPolicy.h"

namespace rt {

namespace {

std::shared_ptr<UrlOpener>& current() {
  static std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
  static const OnReset onReset([] { current() = std::make_shared<RecordingUrlOpener>(); });
  return opener;
}

}  // namespace

bool openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    const auto length = schemeLength(url);
    log::warning(length == 0 ? "url opener: refused a URL without a usable scheme"
                             : "url opener: refused a \"" + url.substr(0, length) + "\" URL");
    return false;
  }
  return current()->launch(url);
}

void setUrlOpener(std::shared_ptr<UrlOpener> opener) {
  // A null opener is ignored, which keeps current() non-null for the unchecked call in openURL.
  if (opener) current() = std::move(opener);
}

const std::shared_ptr<UrlOpener>& urlOpener() {
  return current();
}

}  // namespace rt
