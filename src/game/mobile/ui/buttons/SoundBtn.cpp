/*
 * Ties a SoundSwitch to the music group and keeps the keys of music paused for the device.
 * SettingsBtn fills and empties that list through the static methods, and switchedOn empties it
 * too.
 */
#include "mobile/ui/buttons/SoundBtn.h"

#include <algorithm>

#include "data/SoundBootstrap.h"
#include "runtime/device/Resets.h"
#include "runtime/sound/SoundManager.h"

namespace {

constexpr const char* kMusic = SoundBootstrap::MUSIC_GROUP;

}  // namespace

SoundBtn::SoundBtn(rt::CreateKey key)
    : SoundSwitch(key, "SettingsMusicOnGraphics", "SettingsMusicOffGraphics", kMusic, _isMusicOn) {
  static const rt::OnReset onReset([] {
    _isMusicOn = true;
    pausedForDevice.clear();
  });
}

void SoundBtn::pauseMusicForDevice() {
  // A second pause before the device returns finds nothing playing and keeps what the first held.
  for (const auto& key : rt::SoundManager::getInstance().group(kMusic)->pauseAll())
    if (std::find(pausedForDevice.begin(), pausedForDevice.end(), key) == pausedForDevice.end())
      pausedForDevice.push_back(key);
}

void SoundBtn::resumeMusicPausedForDevice() {
  const auto music = rt::SoundManager::getInstance().group(kMusic);
  for (const auto& key : pausedForDevice)
    music->resume(key);
  // Forgetting the keys keeps a later call from resuming music that someone else has paused since.
  pausedForDevice.clear();
}

void SoundBtn::switchedOn() {
  // Picks up music that was held back because the device returned while the switch was off.
  resumeMusicPausedForDevice();
}
