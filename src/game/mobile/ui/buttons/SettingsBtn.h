#pragma once

#include "mobile/ui/buttons/GenericButton.h"

// The corner button that opens the settings window. From its first time on the stage it also
// keeps the sound quiet while the device is away: on deactivation the playing music pauses and the
// effects mute; on activation each comes back only when its switch is on, and music paused by
// anyone else stays paused.
class SettingsBtn : public GenericButton {
 public:
  explicit SettingsBtn(rt::CreateKey key);

  const char* className() const override { return "SettingsBtn"; }

 protected:
  void init() override;

 private:
  void onAddedToStage();
  void onDeactivate();
  void onActivate();
};
