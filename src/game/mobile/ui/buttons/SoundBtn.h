#pragma once

#include <string>
#include <vector>

#include "mobile/ui/buttons/SoundSwitch.h"

// The music switch. Its flag belongs to the class, lasts for the run and starts true at every
// start. It also keeps which music a device pause paused: that music, and nothing paused by
// anyone else, comes back when the device returns with the switch on, or later when the switch
// is turned on.
class SoundBtn : public SoundSwitch {
 public:
  static inline bool _isMusicOn = true;

  explicit SoundBtn(rt::CreateKey key);

  const char* className() const override { return "SoundBtn"; }

  // Pauses the playing music and adds it to what the device pause holds.
  static void pauseMusicForDevice();
  // Resumes what the device pause holds, and forgets it.
  static void resumeMusicPausedForDevice();

 protected:
  void switchedOn() override;

 private:
  static inline std::vector<std::string> pausedForDevice;
};
