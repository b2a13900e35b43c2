#pragma once

#include <memory>

#include "tools/BandageList.h"
#include "tools/GenericTool.h"

// A tool with no art of its own that carries the first piece of its list to the pet. Promises:
// - activate does nothing until ready() and while the list is empty; then the first piece becomes
//   the tool's child at its own position and the tool follows the finger;
// - getCurrentBandage hands the carried piece over once per activate, taking it off the list,
//   and answers none otherwise; the signals it raises arrive on the next frame, never inside it.
class DressingTool : public GenericTool {
 public:
  DressingTool() : currentBandages(std::make_shared<BandageList>()) {}

  void activate() override;
  void deactivate() override;
  bool hasCurrentBandage() const { return !currentBandages->empty(); }
  std::shared_ptr<rt::DisplayObject> getCurrentBandage();
  // A piece is in the hand, taken from the list's front but not handed over yet.
  bool carrying() const { return view && view->parent() == this; }

 protected:
  virtual bool ready() const = 0;
  // After a hand-over: completion once the list is empty, else an action.
  virtual void handedOver();
  // Raises the signal on the next frame.
  void raiseNextFrame(rt::Signal<>& signal);

  std::shared_ptr<BandageList> currentBandages;
  std::shared_ptr<rt::DisplayObject> view;
  bool activated = false;
  int bandageCounter = 0;
};
