#include "mobile/ui/buttons/SfxBtn.h"

#include "runtime/device/Resets.h"

SfxBtn::SfxBtn() : SoundSwitch("SettingsSfxOnGraphics", "SettingsSfxOffGraphics", "sfx", _isSfxOn) {
  static const bool registered = [] {
    rt::registerReset([] { _isSfxOn = true; });
    return true;
  }();
  (void)registered;
}
