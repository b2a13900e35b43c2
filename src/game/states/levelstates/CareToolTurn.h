#pragma once

#include <memory>
#include <string>

#include "characters/GenericCharacter.h"
#include "runtime/display/Geometry.h"
#include "tools/GenericTool.h"

class CareState;

// One turn of the tool in hand on the care stage: what a tool's row may see and do while one of
// its hooks runs. It holds the tool and the pet for the whole hook, so a put-away inside a hook
// lets go of the stage's own without dropping them under it.
class CareToolTurn {
 public:
  CareToolTurn(CareState& stage, std::shared_ptr<GenericTool> tool, double dt = 0);

  GenericTool& tool() const { return *tool_; }
  // The tool seen as its own class; none when it is not one.
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(tool_.get());
  }
  const std::shared_ptr<GenericTool>& toolPtr() const { return tool_; }
  // None only before the stage's first entry.
  GenericCharacter* pet() const { return pet_.get(); }
  // The pet's component of the key as the kind the row works with; none when the pet has no such
  // component (or none of that kind), which every row reads as "not there".
  template <class T>
  std::shared_ptr<T> part(const std::string& key) const {
    return pet_ ? std::dynamic_pointer_cast<T>(pet_->getComponent(key)) : nullptr;
  }
  bool questDone(const char* quest) const { return pet_ && pet_->checkQuest(quest); }
  // The tool hands out one point object it refills on every call: each use takes its own copy.
  rt::Point point() const { return tool_->getPoint(); }
  double dt() const { return dt_; }

  // The tool point of the previous frame, for the tools that act on movement.
  rt::Point lastPoint() const;
  void setLastPoint(rt::Point p);

  void stopHint() const;
  bool hintShowing() const;
  void showShelfHint();

  void lockShelf();
  void unlockShelf();
  bool consoleOpen() const;
  void openColourConsole();
  void openMultiColourConsole();
  void openPlasterConsole();
  // The outfit collections: the press dresses the pet and takes no tool into the hand.
  void dressUp();

  // The wait of a tool left lying starts again from its full length.
  void restartIdle();
  // Counts the wait down; true once it runs out. A quest done cuts it short.
  bool idleRunsOut(const char* doneQuest = nullptr);
  // The tool lies where it is until pressed: the press takes it up again, and it still answers
  // its release and its next completion.
  void waitForPress();
  // The release of the tool in hand, as the finger would make it.
  void release();
  // A waiting tool that has done its work lying there no longer waits for a press.
  void stopWaiting();
  // Puts a waiting tool away as its release would, and drops the press that would take it up.
  void putAwayWaiting();
  // The pet checks its quests, the tool goes back and its item comes back to the shelf.
  void putAway();
  void putAwayAfter(double seconds);

 private:
  CareState& stage_;
  std::shared_ptr<GenericTool> tool_;
  std::shared_ptr<GenericCharacter> pet_;
  double dt_;
};
