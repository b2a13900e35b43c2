#pragma once

#include "mobile/ui/buttons/SoundSwitch.h"

// The music switch. Its flag belongs to the class, lasts for the run and starts true at every
// start.
class SoundBtn : public SoundSwitch {
 public:
  static inline bool _isMusicOn = true;

  explicit SoundBtn(rt::CreateKey key);

  const char* className() const override { return "SoundBtn"; }
};
