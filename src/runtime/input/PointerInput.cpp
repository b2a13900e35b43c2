/*
 * Turns presses, moves and releases into events on display objects. Each entry point first goes
 * through pointTo, which updates the stage's pointer, moves the drag and finds the target, then
 * sends the object events and last the stage-wide one. A press records its target and the chain
 * above it; moves compare against that chain, and a release uses the target to decide on a click.
 */
#include "runtime/input/PointerInput.h"

#include <algorithm>
#include <utility>

#include "runtime/input/Drag.h"
#include "runtime/input/PointerTarget.h"

namespace rt {

namespace {

using PointerSignal = Signal<PointerEvent&> PointerSignals::*;

// One event object serves the whole climb, so a stop flag set by a listener is seen at the next
// check. The chain's shared pointers keep the objects alive even if a listener removes them from
// the tree.
void bubble(const std::vector<std::shared_ptr<DisplayObject>>& chain, PointerSignal which,
            Point stagePoint) {
  PointerEvent e;
  e.stage = stagePoint;
  e.target = chain.front().get();
  for (const auto& o : chain) {
    if (!o->hasPointerSignals()) continue;
    e.currentTarget = o.get();
    (o->pointer().*which).dispatchUntil([&e] { return e.immediatePropagationStopped; }, e);
    if (e.propagationStopped) return;
  }
}

}  // namespace

PointerInput::Chain PointerInput::chainOf(const std::shared_ptr<DisplayObject>& target) const {
  Chain chain{target};
  for (const DisplayObject* p = target->parent(); p != nullptr; p = p->parent())
    chain.push_back(std::const_pointer_cast<DisplayObject>(p->shared_from_this()));
  return chain;
}

std::shared_ptr<DisplayObject> PointerInput::pointTo(Point stagePoint) {
  stage_->setPointer(stagePoint);
  moveDragTo(stagePoint);
  return findPointerTarget(*stage_, stagePoint);
}

void PointerInput::press(Point stagePoint) {
  const auto target = pointTo(stagePoint);
  stage_->setPointerDown(true);
  const Chain chain = chainOf(target);
  pressTarget_ = target;
  // Recorded before any listener runs, so a move made from within a listener already has a chain
  // to compare with.
  under_.assign(chain.begin(), chain.end());
  bubble(chain, &PointerSignals::mouseDown, stagePoint);
  dispatchStageWide(stage_->stageMouseDown(), stagePoint, target);
}

void PointerInput::move(Point stagePoint) {
  const auto target = pointTo(stagePoint);
  if (stage_->pointerDown()) rollOut(chainOf(target));
  dispatchStageWide(stage_->stageMouseMove(), stagePoint, target);
}

void PointerInput::release(Point stagePoint) {
  const auto target = pointTo(stagePoint);
  stage_->setPointerDown(false);
  // The press target is held weakly: if it has been destroyed, this is null and cannot equal the
  // found target, so no click follows.
  const auto pressed = pressTarget_.lock();
  pressTarget_.reset();
  under_.clear();
  const Chain chain = chainOf(target);
  bubble(chain, &PointerSignals::mouseUp, stagePoint);
  // Click is a fresh event, so stopping mouseUp does not stop it.
  if (pressed == target) bubble(chain, &PointerSignals::click, stagePoint);
  dispatchStageWide(stage_->stageMouseUp(), stagePoint, target);
}

void PointerInput::rollOut(const Chain& now) {
  // The new chain is stored before listeners run. Going from button, panel, stage to panel, stage
  // tells only the button.
  const auto before = std::exchange(under_, {});
  under_.assign(now.begin(), now.end());
  for (const auto& weak : before) {
    const auto o = weak.lock();
    if (!o || std::find(now.begin(), now.end(), o) != now.end()) continue;
    if (!o->hasPointerSignals()) continue;
    PointerEvent e;
    e.stage = stage_->pointer();
    e.target = e.currentTarget = o.get();
    o->pointer().mouseOut.dispatchUntil([&e] { return e.immediatePropagationStopped; }, e);
  }
}

void PointerInput::dispatchStageWide(Signal<PointerEvent&>& signal, Point stagePoint,
                                     const std::shared_ptr<DisplayObject>& target) {
  PointerEvent e;
  e.stage = stagePoint;
  e.target = target.get();
  e.currentTarget = stage_.get();
  signal.dispatchUntil([&e] { return e.immediatePropagationStopped; }, e);
}

}  // namespace rt
