/*
 * Keeps a lamp picture in one of two states by showing and hiding three of its parts. Both switch
 * parts lead to the same handler, which picks the next state from isTurnedOn_, and turnOn and
 * turnOff set the flag and the parts together so that they cannot disagree.
 */
#include "components/Lamp.h"

#include "data/AppData.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/lifetime/Self.h"

namespace {

std::shared_ptr<rt::DisplayObject> part(const rt::Clip& picture, const char* name) {
  return requireChild(picture, name, "Lamp");
}

}  // namespace

Lamp::Lamp(rt::CreateKey)
    : picture_(AssetFactory::getAsset("lamp.lamp_view")),
      onButton_(part(*picture_, "onButton")),
      offButton_(part(*picture_, "offButton")),
      lights_(part(*picture_, "lights")) {
  AssetFactory::enableInput(*picture_);
  // The switch is drawn far smaller than a fingertip.
  onButton_->setFingertip(true);
  offButton_->setFingertip(true);
  // Sets the flag and all three parts whatever the art shows by default, so the first click turns
  // the lamp off.
  turnOn();
  addChild(picture_);
  // With a visible width of 1024 the lamp stands at x = (1024 - 448) / 2 = 288.
  setPosition((AppData::NEW_WIDTH - WIDTH) / 2, TOP);
}

void Lamp::init() {
  const auto self = rt::self(this);
  onButton_->pointer().click.add(self, &Lamp::onSwitchClicked);
  offButton_->pointer().click.add(self, &Lamp::onSwitchClicked);
}

void Lamp::onSwitchClicked(rt::PointerEvent&) {
  // Without a sound group the lamp still switches, silently.
  if (SoundBootstrap::sfxGroup) SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_ON_OFF);
  if (isTurnedOn_)
    turnOff();
  else
    turnOn();
}

void Lamp::turnOn() {
  isTurnedOn_ = true;
  offButton_->setVisible(false);
  onButton_->setVisible(true);
  lights_->setVisible(true);
}

void Lamp::turnOff() {
  isTurnedOn_ = false;
  offButton_->setVisible(true);
  onButton_->setVisible(false);
  lights_->setVisible(false);
}
