/*
 * Gives a tool's hook its hands on the care stage: nearly every call forwards to the stage or to
 * its level's shelf menu. The last point, the idle counter and the console flag live in the stage,
 * so they carry over from one turn to the next. The stage is held by reference and must outlive
 * the turn.
 */
#include "states/levelstates/CareToolTurn.h"

#include <utility>

#include "components/tutorial/Tutorial.h"
#include "levels/CareLevel.h"
#include "runtime/anim/DelayedCall.h"
#include "states/levelstates/CareState.h"

CareToolTurn::CareToolTurn(CareState& stage, std::shared_ptr<GenericTool> tool, double dt)
    : stage_(stage), tool_(std::move(tool)), pet_(stage.character), dt_(dt) {}

rt::Point CareToolTurn::lastPoint() const {
  return stage_.auxPt2;
}

void CareToolTurn::setLastPoint(rt::Point p) {
  stage_.auxPt2 = p;
}

void CareToolTurn::stopHint() const {
  if (stage_.tutorial) stage_.tutorial->stopTutorial();
}

bool CareToolTurn::hintShowing() const {
  return stage_.tutorial && stage_.tutorial->isShowing;
}

void CareToolTurn::showShelfHint() {
  stage_.showShelfTutorial();
}

// The level is held weakly, so once it is gone locking and unlocking do nothing.
void CareToolTurn::lockShelf() {
  if (const auto level = stage_.level_.lock()) level->menu->lockMenu();
}

void CareToolTurn::unlockShelf() {
  if (const auto level = stage_.level_.lock()) level->menu->unlockMenu();
}

bool CareToolTurn::consoleOpen() const {
  return stage_.consoleSelected;
}

void CareToolTurn::openColourConsole() {
  stage_.showColorConsole();
  stage_.consoleSelected = true;
}

void CareToolTurn::openMultiColourConsole() {
  stage_.showMultiColorConsole();
  stage_.consoleSelected = true;
}

void CareToolTurn::openPlasterConsole() {
  stage_.showPlasterConsole();
  stage_.consoleSelected = true;
}

void CareToolTurn::dressUp() {
  stage_.onDressUpPressed(tool_->getID());
}

void CareToolTurn::restartIdle() {
  stage_.toolCounter = stage_.defaultCounter;
}

// Zero still counts as waiting: with 0.5 left and a dt of 0.5 the first call gives 0 and false,
// the next -0.5 and true. Running out also refills the counter, so the following wait is a full
// one.
bool CareToolTurn::idleRunsOut(const char* doneQuest) {
  stage_.toolCounter -= dt_;
  if (doneQuest && questDone(doneQuest)) stage_.toolCounter = -1;
  if (stage_.toolCounter >= 0) return false;
  stage_.toolCounter = stage_.defaultCounter;
  return true;
}

void CareToolTurn::waitForPress() {
  stage_.waitForPress();
}

void CareToolTurn::release() {
  stage_.releaseTool();
}

void CareToolTurn::stopWaiting() {
  tool_->pointer().mouseDown.remove(&stage_, &CareState::activateTool);
}

void CareToolTurn::putAwayWaiting() {
  stage_.releaseTool();
  tool_->pointer().mouseDown.remove(stage_.tempClick);
}

void CareToolTurn::putAway() {
  stage_.deactivateTool();
}

// Bound to the stage's visit, not to this turn, which may be gone when the delay ends.
void CareToolTurn::putAwayAfter(double seconds) {
  rt::anim::delayedCall(seconds, {stage_.visit(), &CareState::deactivateTool});
}
