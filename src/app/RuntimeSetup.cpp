/*
 * Fits the process-wide runtime services to the run's options and hooks the runtime's own work
 * onto the frame loop. runApp's two modes call setUpRuntime before they build the stage host, then
 * addRuntimeFrameSteps on that host's loop.
 */
#include "app/RuntimeSetup.h"

#include "runtime/anim/Clock.h"
#include "runtime/device/Random.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/services/CameraRoll.h"
#include "runtime/services/OneShotTimer.h"
#include "runtime/services/ServicesSetup.h"
#include "runtime/sound/DeferredSoundBackend.h"
#include "runtime/sound/OpenSoundBackend.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/storage/DataDirectory.h"

namespace app {

void setUpRuntime(const AppOptions& options) {
  if (options.seed) rt::seedRandom(*options.seed);
  // Text is measured with the font it is drawn in, headless or not.
  rt::installCairoTextMeasurer();
  rt::installOffscreenDrawer();
  rt::setUpServices(
      {options.dataDir ? std::filesystem::path(*options.dataDir) : rt::defaultDataDirectory(),
       options.headless});
  if (options.headless) {
    // Headless, the backend is opened right here; for a window, the deferred backend is handed a
    // function that does the opening.
    rt::SoundManager::getInstance().setBackend(rt::openSoundBackend(true));
  } else {
    rt::SoundManager::getInstance().setBackend(
        std::make_shared<rt::DeferredSoundBackend>([] { return rt::openSoundBackend(false); }));
  }
}

void addRuntimeFrameSteps(rt::FrameLoop& loop, bool headless) {
  loop.addFrameStep(
      [headless](double) {
        // The wait comes before the pump, so a save that finishes during it is delivered in this
        // same frame.
        if (headless) rt::waitForCameraRoll();
        rt::pumpCameraRoll();
      },
      rt::FramePhase::Start);
  loop.addFrameStep([](double realDt) { rt::anim::advance(realDt); });
  loop.addFrameStep([](double realDt) { rt::advanceTimers(realDt); });
  // This runs in the AfterLogic phase so that it sees the sounds the frame's logic asked for.
  loop.addFrameStep([](double realDt) { rt::SoundManager::getInstance().update(realDt); },
                    rt::FramePhase::AfterLogic);
}

}  // namespace app
