/*
 * Fills a road by scheduling all its mask pieces and the final report up front, as delayed calls
 * owned by one token, steps. Replacing the token drops the whole batch, and pausing by it holds
 * the batch.
 */
#include "levels/minigames/chipmunkminigame/Road.h"

#include "levels/minigames/views/NumberedChildren.h"
#include "runtime/anim/DelayedCall.h"

Road::Road(std::shared_ptr<rt::Clip> picture, std::string roadType, std::function<double()> random)
    : type(std::move(roadType)), picture_(std::move(picture)), random_(std::move(random)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(picture_);
  roadMask = picture_->getChild<rt::Container>("roadMask");
  pieces = numberedChildren(*roadMask, "elem_");
  picture_->getChildByName("light")->setMask(roadMask);
  reset();
}

void Road::showLight() {
  if (filling) return;
  filling = true;
  const double duration = baseDuration + random_() * offsetDuration;
  const double n = static_cast<double>(pieces.size());
  // Pieces are spread evenly from the start: 6 pieces over 3 s come at 0, 0.5 and so on to 2.5 s,
  // and the report follows at 3 s.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    rt::anim::delayedCall(static_cast<double>(i) * duration / n,
                          {steps, [this, i] { putPiece(i); }});
  rt::anim::delayedCall(duration, {steps, [this] { complete(); }});
}

// A piece counts in the mask only while it is shown; the mask itself is never drawn.
void Road::putPiece(std::size_t index) {
  pieces[index]->setVisible(true);
  roadMask->addChild(pieces[index]);
}

void Road::complete() {
  // Cleared before the dispatch, so a listener already finds the road no longer filling.
  filling = false;
  completed.dispatch(type);
}

void Road::reset() {
  filling = false;
  // The new token also drops the pending report, so a fill cut short does not dispatch completed.
  steps = std::make_shared<int>();
  for (const auto& piece : pieces) {
    piece->setVisible(false);
    roadMask->removeChild(piece);
  }
}

// Counts from the next fill; one under way keeps the times it was scheduled with.
void Road::increaseSpeed() {
  baseDuration = ChipmunkTempo::ROAD_BASE.next(baseDuration);
  offsetDuration = ChipmunkTempo::ROAD_SPREAD.next(offsetDuration);
}

void Road::holdSteps(bool held) {
  if (held)
    rt::anim::pauseDelayedCallsOf(steps);
  else
    rt::anim::resumeDelayedCallsOf(steps);
}

int Road::litPieces() const {
  return roadMask->numChildren();
}
