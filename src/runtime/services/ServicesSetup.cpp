/*
 * Hands each service its place or opener for this run, with one choice between headless and
 * windowed. Calling it again replaces the earlier settings; pictures already being saved keep the
 * folder they started with.
 */
#include "runtime/services/ServicesSetup.h"

#include <memory>

#include "runtime/services/Analytics.h"
#include "runtime/services/CameraRoll.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/services/detail/XdgUrlOpener.h"

namespace rt {

void setUpServices(const ServicesSetup& setup) {
  Analytics::getInstance().setLogFile(setup.dataDir / "analytics.jsonl");
  if (setup.headless) {
    setCameraRollFolder(setup.dataDir / "snapshots", FolderLink::Refused);
    setUrlOpener(std::make_shared<RecordingUrlOpener>());
  } else {
    setCameraRollFolder(defaultCameraRollFolder());
    setUrlOpener(std::make_shared<XdgUrlOpener>());
  }
}

}  // namespace rt
