/*
 * Adds device handling to a press button: joining the stage subscribes to that stage's deactivated
 * and activated signals, which silence the sound and bring it back. The switches' static flags
 * decide what returns, so this works without any switch object existing.
 */
#include "mobile/ui/buttons/SettingsBtn.h"

#include "data/SoundBootstrap.h"
#include "mobile/ui/buttons/SfxBtn.h"
#include "mobile/ui/buttons/SoundBtn.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Self.h"

SettingsBtn::SettingsBtn(rt::CreateKey key)
    : GenericButton(key, AssetFactory::getAsset("ui.settings_button_view")) {
  setScale(scaleX() * DisplayUtils::INTERFACE_SCALE);
  spammable = true;
}

void SettingsBtn::init() {
  GenericButton::init();
  const auto self = rt::self(this);
  addedToStage().add(self, &SettingsBtn::onAddedToStage);
}

void SettingsBtn::onAddedToStage() {
  auto* stage = this->stage();
  const auto self = rt::self(this);
  stage->deactivated().add(self, &SettingsBtn::onDeactivate);
  stage->activated().add(self, &SettingsBtn::onActivate);
}

void SettingsBtn::onDeactivate() {
  SoundBtn::pauseMusicForDevice();
  SoundBootstrap::sfx()->setMuted(true);
}

void SettingsBtn::onActivate() {
  // With the music switch off, the paused music stays held in SoundBtn until the switch is turned
  // on.
  if (SoundBtn::_isMusicOn) SoundBtn::resumeMusicPausedForDevice();
  if (SfxBtn::_isSfxOn) SoundBootstrap::sfx()->setMuted(false);
}
