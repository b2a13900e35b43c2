/*
 * Composes a picture from the care background and the visit's pet, then snaps it.
 */
#include "characters/GenericCharacter.h"
#include "components/camera/SnapCam.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/services/Analytics.h"
#include "states/levelstates/CareState.h"

void CareState::doSnapshot() {
  auto& analytics = rt::Analytics::getInstance();
  // Without analytics support only the event is skipped; the picture is still taken.
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::CAMERA_BTN_CLICKED);
  // A local camera, so each press starts with a new one.
  SnapCam camera;
  camera.addToCameraPicture(DisplayUtils::getAsset("CareLevelBackground"));
  camera.addToCameraPicture(character);
  camera.doSnapshot();
}
