#pragma once

#include <memory>
#include <string>

#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One shelf slot's picture, which the player presses to take the tool named by its id (the
// object's id()). Promises:
// - made through rt::create; a press counts when the pointer goes down on its visible picture
//   and the item is neither restricted, blocked nor locked: the kind reacts first (animate), then
//   itemClicked(id) fires;
// - a restricted item has no press listener at all; unrestrict attaches it again, never twice;
// - blocked and locked are separate switches: disable/enable block for a phase of the play (the
//   collections before the cure, the treatments after it), lock/unlock while a tool is out;
// - restore undoes one press (restoreStep), reset brings back the first look; what each does is
//   the kind's.
class BasicListItem : public rt::Container, public rt::TwoStep {
 public:
  BasicListItem(rt::CreateKey key, std::shared_ptr<rt::DisplayObject> picture);

  const char* className() const override { return "BasicListItem"; }

  virtual void restoreStep() {}
  void restore() { restoreStep(); }
  virtual void lock() { locked_ = true; }
  virtual void unlock() { locked_ = false; }
  virtual void disable() { blocked_ = true; }
  virtual void enable() { blocked_ = false; }
  virtual void restrict();
  virtual void unrestrict();
  virtual void reset() {}

  bool blocked() const { return blocked_; }
  bool locked() const { return locked_; }
  bool restricted() const { return restricted_; }
  const std::shared_ptr<rt::DisplayObject>& view() const { return view_; }

  rt::Signal<const std::string&> itemClicked;

 protected:
  void init() override;
  // The kind's answer to an accepted press.
  virtual void animate() {}

 private:
  void onPress(rt::PointerEvent& event);

  std::shared_ptr<rt::DisplayObject> view_;
  bool blocked_ = false;
  bool locked_ = false;
  bool restricted_ = false;
};
