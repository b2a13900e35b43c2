#include "mobile/ui/buttons/SoundBtn.h"

#include "runtime/device/Resets.h"

SoundBtn::SoundBtn(rt::CreateKey key)
    : SoundSwitch(key, "SettingsMusicOnGraphics", "SettingsMusicOffGraphics", "music", _isMusicOn) {
  static const rt::OnReset onReset([] { _isMusicOn = true; });
}
