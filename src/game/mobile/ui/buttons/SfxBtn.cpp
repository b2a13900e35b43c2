/*
 * Ties a SoundSwitch to the effects group and the static flag, which a reset sets true.
 */
#include "mobile/ui/buttons/SfxBtn.h"

#include "data/SoundBootstrap.h"
#include "runtime/device/Resets.h"

SfxBtn::SfxBtn(rt::CreateKey key)
    : SoundSwitch(key, "SettingsSfxOnGraphics", "SettingsSfxOffGraphics", SoundBootstrap::SFX_GROUP,
                  _isSfxOn) {
  static const rt::OnReset onReset([] { _isSfxOn = true; });
}
