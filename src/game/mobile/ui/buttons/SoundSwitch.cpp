/*
 * Shows one of two pictures for a flag it does not own. Joining the stage syncs the pictures and
 * starts listening; a click then changes the flag, the group's mute and the pictures together.
 */
#include "mobile/ui/buttons/SoundSwitch.h"

#include <cmath>

#include "data/SoundBootstrap.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"
#include "runtime/sound/SoundManager.h"

namespace {

std::shared_ptr<rt::Clip> centred(const std::string& className) {
  auto picture = DisplayUtils::getAsset(className);
  // Truncation goes towards zero: a width of 75 gives -37.5, placed at -37.
  picture->setPosition(std::trunc(-picture->width() / 2), std::trunc(-picture->height() / 2));
  return picture;
}

}  // namespace

SoundSwitch::SoundSwitch(rt::CreateKey, const std::string& onArt, const std::string& offArt,
                         std::string group, bool& isOn)
    : onPicture(centred(onArt)),
      offPicture(centred(offArt)),
      groupName(std::move(group)),
      flag(isOn) {
  // Both pictures stay children throughout and only their visibility changes; the on-picture shows
  // until showState first reads the flag.
  addChild(onPicture);
  addChild(offPicture);
  onPicture->setVisible(true);
  offPicture->setVisible(false);
  setFingertip(true);
}

void SoundSwitch::init() {
  const auto self = rt::self(this);
  addedToStage().add(self, &SoundSwitch::onAddedToStage);
}

void SoundSwitch::onAddedToStage() {
  showState();
  const auto self = rt::self(this);
  pointer().click.add(self, &SoundSwitch::onClick);
}

void SoundSwitch::onClick(rt::PointerEvent&) {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
  const auto group = rt::SoundManager::getInstance().group(groupName);
  flag = !flag;
  // The mute is the flag's opposite: a click at true makes it false and mutes the group.
  group->setMuted(!flag);
  // Runs after the unmute, so sounds it resumes start in an audible group.
  if (flag) switchedOn();
  showState();
}

void SoundSwitch::showState() {
  onPicture->setVisible(flag);
  offPicture->setVisible(!flag);
}
