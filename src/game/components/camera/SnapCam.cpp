#include "components/camera/SnapCam.h"

#include <algorithm>
#include <string>

#include "characters/GenericCharacter.h"
#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "data/ToolsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/display/OffscreenPicture.h"
#include "runtime/display/Shape.h"

namespace {

constexpr double PICTURE_HEIGHT = DESIGN_HEIGHT;
constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

// Where the screen's visible width starts in the room: the room's central NEW_WIDTH units.
double cropLeft() {
  return (DisplayUtils::MAX_WIDTH - AppData::NEW_WIDTH) / 2;
}

// Art made by class name takes presses, and even with its input off its layer would take them;
// a picture laid over the screen must let the player go on pressing what lies beneath.
std::shared_ptr<rt::Clip> passThrough(const std::string& className) {
  auto art = DisplayUtils::getAsset(className);
  AssetFactory::disableInput(*art);
  art->setPointerThrough(true);
  return art;
}

// The popup does not need the camera: the roll keeps this listener until it has reported.
void showPopup(const std::string& className) {
  const auto popup = passThrough(className);
  popup->setScale(DisplayUtils::INTERFACE_SCALE);
  popup->setPosition((AppData::NEW_WIDTH - popup->width()) / 2,
                     (PICTURE_HEIGHT - popup->height()) / 2);
  Displayer::getInstance()->addChildToLayer(popup, Displayer::POPUP_LAYER);
  const std::weak_ptr<rt::Clip> shown = popup;
  rt::anim::delayedCall(SnapCam::POPUP_TIME, {popup, [shown] {
                                                if (const auto p = shown.lock())
                                                  p->removeFromParent();
                                              }});
}

}  // namespace

SnapCam::SnapCam() {
  if (!rt::CameraRoll::isSupported()) return;
  cameraRoll = rt::CameraRoll::create();
  cameraRoll->complete().add([](const std::string&) { showPopup("ImageSavedPopup"); });
  cameraRoll->error().add([](const std::string&) { showPopup("ImageErrorPopup"); });
  cameraPicture = std::make_shared<rt::Container>();
}

void SnapCam::addToCameraPicture(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!cameraPicture || !obj) return;
  if (auto pet = std::dynamic_pointer_cast<GenericCharacter>(obj)) {
    character = pet;
    characterX = pet->x();
    characterIndex = 0;
    characterParent.reset();
    if (auto* parent = pet->parent()) {
      characterIndex = parent->getChildIndex(pet.get());
      characterParent = std::static_pointer_cast<rt::Container>(parent->shared_from_this());
    }
    // The room's art reaches past its 1388 units for wider screens, so its width is no measure
    // of where the screen starts; the crop's own offset is.
    pet->setX(pet->origX + cropLeft());
  }
  cameraPicture->addChild(obj);
}

void SnapCam::doSnapshot() {
  if (!cameraPicture || cameraPicture->numChildren() == 0) return;
  flashScreen();
  savePicture();
}

void SnapCam::flashScreen() {
  const auto flash = passThrough("CameraFlash");
  Displayer::getInstance()->addChildToLayer(flash, Displayer::CAMERA_LAYER);
  const std::weak_ptr<rt::Clip> shown = flash;
  rt::tween::to(flash, FLASH_FADE, {{"autoAlpha", 0}},
                {.delay = FLASH_DELAY, .ease = rt::ease::quadOut, .onComplete = [shown] {
                   if (const auto f = shown.lock()) f->removeFromParent();
                 }});
}

void SnapCam::savePicture() {
  const auto blinker = character ? character->getComponent(ToolsEnum::BLINKING_COMPONENT) : nullptr;
  if (blinker) blinker->pause();
  auto frame = std::make_shared<rt::Shape>();
  frame->addPath().rect(0, 0, AppData::NEW_WIDTH, PICTURE_HEIGHT).fill =
      rt::Paint::solid(0xFFFFFF, 0);
  frame->setX(cropLeft());
  cameraPicture->addChild(frame);
  cameraPicture->setMask(frame);
  const auto picture = rt::drawOffscreen(*cameraPicture, static_cast<int>(AppData::NEW_WIDTH),
                                         static_cast<int>(PICTURE_HEIGHT), OPAQUE_WHITE,
                                         rt::Matrix::translation(-cropLeft(), 0));
  cameraPicture->setMask(nullptr);
  cameraRoll->add(*picture);
  if (blinker) blinker->resume();
  returnCharacter();
}

void SnapCam::returnCharacter() {
  if (!character) return;
  character->removeFromParent();
  character->setX(characterX);
  // Back at its old place among its siblings, so the lamp still hangs in front of it.
  if (const auto parent = characterParent.lock())
    parent->addChildAt(character, std::min(characterIndex, parent->numChildren()));
  character.reset();
  characterParent.reset();
}
