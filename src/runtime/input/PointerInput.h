#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Stage.h"

namespace rt {

// The one pointer of a stage: turns presses, moves and releases at stage points into pointer
// events. Promises:
// - the stage's pointer position is set first and the drag follows it, so a dragged object lies
//   under the pointer before any target is looked for (findPointerTarget);
// - mouseDown, mouseUp and click bubble from the target to the stage through the objects'
//   pointer() signals, along the chain the target had when the event began;
//   stopPropagation spares the ancestors, stopImmediatePropagation also the current object's
//   later listeners;
// - mouseUp goes to what is under the pointer at the release; click follows it only when the
//   release target is the press target;
// - while the pointer is down, every move that takes it off an object or all of its children
//   tells that object mouseOut, innermost first, without bubbling; there is no hover;
// - the stage-wide stageMouseDown, stageMouseMove and stageMouseUp come after the bubbling,
//   whatever stopped it, with the target set.
class PointerInput {
 public:
  explicit PointerInput(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

  void press(Point stagePoint);
  void move(Point stagePoint);
  void release(Point stagePoint);

 private:
  using Chain = std::vector<std::shared_ptr<DisplayObject>>;
  Chain chainOf(const std::shared_ptr<DisplayObject>& target) const;
  std::shared_ptr<DisplayObject> pointTo(Point stagePoint);
  void rollOut(const Chain& now);
  void dispatchStageWide(Signal<PointerEvent&>& signal, Point stagePoint,
                         const std::shared_ptr<DisplayObject>& target);

  std::shared_ptr<Stage> stage_;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::vector<std::weak_ptr<DisplayObject>> under_;  // the chain under the pointer while down
};

}  // namespace rt
