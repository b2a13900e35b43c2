#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/services/CameraRoll.h"

class GenericCharacter;

// The snapshot camera of the final screen: a picture of the room with the pet, as the screen
// shows it, saved to the device's camera roll. Promises:
// - where the roll accepts no pictures, nothing at all happens: no picture, flash or popup, and
//   the pet stays where it is;
// - addToCameraPicture takes an object into the picture; a pet is borrowed, moved by the crop's
//   offset so that it lands in the picture where it stands on screen;
// - doSnapshot, once something is in the picture: a white flash over the whole screen (0.2 s, then
//   a 1.5 s fade); a NEW_WIDTH × 768 picture, one pixel a design unit, of the central part of the
//   room, opaque white wherever the room does not reach, with the pet's eyes open, handed to the
//   roll; before it returns the pet is back in its place among its parent's children, at its x,
//   blinking again;
// - when the roll has saved the picture, or could not, a popup saying so stands centred on the
//   popup layer at INTERFACE_SCALE for 2.5 s, also after the camera itself is gone;
// - the flash and the popups let every press through to what lies below.
class SnapCam {
 public:
  static constexpr double FLASH_DELAY = 0.2;
  static constexpr double FLASH_FADE = 1.5;
  static constexpr double POPUP_TIME = 2.5;

  SnapCam();
  SnapCam(const SnapCam&) = delete;
  SnapCam& operator=(const SnapCam&) = delete;

  void addToCameraPicture(const std::shared_ptr<rt::DisplayObject>& obj);
  void doSnapshot();

 private:
  void flashScreen();
  void savePicture();
  void returnCharacter();

  std::shared_ptr<rt::CameraRoll> cameraRoll;
  std::shared_ptr<rt::Container> cameraPicture;
  std::shared_ptr<GenericCharacter> character;
  std::weak_ptr<rt::Container> characterParent;
  int characterIndex = 0;
  double characterX = 0;
};
