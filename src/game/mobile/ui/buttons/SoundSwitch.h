#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// A sound switch of the settings window: an on-picture and an off-picture over one sound group.
// Promises:
// - made through rt::create<T>(), which runs init() once the object is held;
// - every time it joins the stage it shows the picture of its class-wide flag and listens for
//   clicks (once, however often it joins);
// - a click plays the click sound and flips the flag: off mutes the group, on unmutes it and then
//   runs switchedOn; a sound paused by anyone else stays paused.
class SoundSwitch : public rt::Container, public rt::TwoStep {
 public:
  SoundSwitch(rt::CreateKey key, const std::string& onArt, const std::string& offArt,
              std::string group, bool& isOn);

  bool isOn() const { return flag; }

 protected:
  virtual void switchedOn() {}

 private:
  void init() override;
  void onAddedToStage();
  void onClick(rt::PointerEvent& e);
  void showState();

  std::shared_ptr<rt::Clip> onPicture;
  std::shared_ptr<rt::Clip> offPicture;
  std::string groupName;
  bool& flag;
};
