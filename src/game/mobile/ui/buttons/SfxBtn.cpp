#include "mobile/ui/buttons/SfxBtn.h"

#include "runtime/device/Resets.h"

SfxBtn::SfxBtn(rt::CreateKey key)
    : SoundSwitch(key, "SettingsSfxOnGraphics", "SettingsSfxOffGraphics", "sfx", _isSfxOn) {
  static const rt::OnReset onReset([] { _isSfxOn = true; });
}
