#pragma once

#include "mobile/ui/buttons/SoundSwitch.h"

// The sound-effects switch. Its flag belongs to the class, lasts for the run and starts true at
// every start.
class SfxBtn : public SoundSwitch {
 public:
  static inline bool _isSfxOn = true;

  explicit SfxBtn(rt::CreateKey key);

  const char* className() const override { return "SfxBtn"; }
};
