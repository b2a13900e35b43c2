#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/fsm/State.h"
#include "runtime/lifetime/Visit.h"
#include "runtime/signal/Signal.h"

class CareLevel;
class ColorConsole;
class GenericCharacter;
class GenericTool;
class Tutorial;

// The care stage of a care level: the treatment room. Promises:
// - entering starts the care music (a replay lets it run on), makes a fresh set of tools, places
//   the level's room with a fresh pet, logs the level's entry, lets the pet's quest reports reopen
//   shut tools, sets the kitty shivering, marks the level "care", makes the visit's hint hand and
//   shows the settings button top right and the thumbnail button top left;
// - a shelf press takes its tool into the hand, or refuses it and puts the item back; every frame
//   the tool in hand treats the pet through its components; a finished or released tool is put
//   away and the pet checks its quests; a refused press leaves the tool current before it
//   current; a tool in use is drawn over an open console;
// - the cure opens the outfit collections; the check button ends the dressing up and brings the
//   final buttons; next stores the outfit and ends the level;
// - leaving logs the level's exit; an early exit marks it "failed", logs nothing and stays the
//   level's current state;
// - every listener and delayed call a visit starts (on the pet, the level, the shelf, the tools,
//   the consoles, the hint hand and the shared buttons) is tied to the visit; both ways out end
//   it, so none of them runs after; they also stop the buttons' pops, put the current tool down,
//   stop the hint hand, reset the level, clear the stage and hide every shared button.
//
// What the stage does with each tool is that tool's row in CareToolRows.cpp; the handlers look the
// row up, run its hook and do the part common to every tool. The rest is spread over files named
// for it: CareState.cpp (entry and the ways out), CareToolPick.cpp (shelf presses),
// CareToolDispatch.cpp (each frame), CareToolRelease.cpp (the tools' signals and the put-away),
// CareHints.cpp, CareConsoles.cpp, CareFinale.cpp (cure, dressing up, the final buttons) and
// CareSnapshot.cpp (the camera button).
class CareState : public rt::State {
 public:
  static constexpr double THUMBS_SCALE = 0.6;
  // The idle wait of a tool left lying, in seconds.
  static constexpr double DEFAULT_COUNTER = 2;

  explicit CareState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;
  void update(double dt) override;
  // Leaves the stage without ending the level: no analytics event, the machine unchanged.
  void emergencyExit();

  // What the current visit has tied to it; expired once it is left.
  std::weak_ptr<const void> visitTies() const { return visit_.weak(); }
  // This visit's hint hand; none before the first entry.
  const std::shared_ptr<Tutorial>& getTutorial() const { return tutorial; }
  // The tool of the last accepted shelf press; none after a put-away. A refused press leaves it
  // as it was.
  const std::shared_ptr<GenericTool>& getCurrentTool() const { return currentTool; }
  bool isConsoleSelected() const { return consoleSelected; }

 private:
  friend class CareToolTurn;

  // The stage as the owner of what this visit starts; empty between visits.
  std::shared_ptr<CareState> visit() const { return visit_.owner(); }
  void leave(CareLevel& level);

  // Shelf presses.
  void onMenuClicked(const std::string& id);
  // The press on a waiting tool.
  void activateTool(rt::PointerEvent& event);
  // The item goes back on the shelf, the shelf is usable again and the tool current before the
  // press is current again.
  void refuse(CareLevel& level, std::shared_ptr<GenericTool> before);
  void putBackCarriedPiece(CareLevel& level);
  // The syringe's and the polish's component may work once more; needs a current tool.
  void rearmToolPart();

  // The tools' signals and the put-away.
  void onToolComplete();
  void onToolAction();
  void onToolMouseUp(rt::PointerEvent& event);
  // A finger lifted off a tool it carries counts as the tool's release even when something drawn
  // over the tool (the hint hand) took the event.
  void onStageRelease(rt::PointerEvent& event);
  // The release handler's work, also run with no event by the idle put-aways.
  void releaseTool();
  void deactivateTool();
  // The tool lies where it is until pressed: the press takes it up again, and it still answers
  // its release and its next completion.
  void waitForPress();

  // Hints.
  void showTutorial();
  void showShelfTutorial();
  void showPickUpHint(const std::string& id);
  bool showWaitingToolHint();
  // The walk of the shelf for the next item to take; false when none is shown.
  bool showShelfItem(CareLevel& level, bool skipRefused);

  // Consoles.
  void showColorConsole();
  void showMultiColorConsole();
  void showPlasterConsole();
  void onConsoleClosed();
  void setBandageColor(std::uint32_t tint, std::optional<std::string> id);
  void setMultiBandageColor(std::uint32_t tint, std::optional<std::string> id);
  void setPlaster(std::uint32_t tint, std::optional<std::string> id);
  // A new console for the tool's choice on the console layer, centred; one opened over another
  // ends the one below as if it were closed.
  std::shared_ptr<ColorConsole> openConsole(const char* tool);
  // The console's tool is not the one in hand any more: the answer came late.
  bool consoleAnsweredLate() const;
  // What closing leaves: the console's own item a step back, the flag clear, no answer pending,
  // and the shelf unlocked unless another tool has taken it since.
  void endConsole();

  // Cure, dressing up and the end.
  void onQuestComplete();
  void onDressUpPressed(const std::string& id);
  void showCheckButton();
  void onCaringDone();
  void showFinalInterface();
  void doSnapshot();
  void changeState();

  std::weak_ptr<CareLevel> level_;
  rt::Visit<CareState> visit_;
  std::shared_ptr<GenericTool> currentTool;
  std::shared_ptr<GenericCharacter> character;
  // The tool point of the previous frame, for the tools that act on movement.
  rt::Point auxPt2;
  // The press on a waiting tool that takes it up again.
  rt::ListenerId tempClick;
  std::shared_ptr<ColorConsole> colorConsole;
  // The key of the tool whose console is open; empty when none is.
  std::string consoleTool;
  bool consoleSelected = false;
  double defaultCounter = DEFAULT_COUNTER;
  double toolCounter = DEFAULT_COUNTER;
  std::shared_ptr<Tutorial> tutorial;
  bool checkButtonShown = false;
};
