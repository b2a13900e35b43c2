/*
 * Launches balloons on a random countdown, flies them along a curve and takes them back for reuse.
 * A balloon leaves by one of two ways: endFlight when its tween completes, or pop when the target
 * touches it; both finish in destroyItem. The callbacks hold the pool weakly, so a pending one
 * neither keeps it alive nor uses it once it is gone.
 */
#include "levels/minigames/kittyminigame/BalloonPool.h"

#include <algorithm>
#include <cmath>

#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"

namespace {

constexpr int COLUMNS = 3;
constexpr double LEFT_DRIFT = -120;
constexpr double RIGHT_DRIFT = 260;

}  // namespace

// The factory captures this to read random_, so it is valid only while the pool stays at this
// address.
BalloonPool::BalloonPool(std::shared_ptr<rt::Container> container, std::function<double()> random)
    : container_(std::move(container)),
      random_(std::move(random)),
      items(defaultPoolPopulation, [this] { return rt::make<BalloonItem>(random_); }) {}

// Both lists need a point for each of the COLUMNS columns, because update indexes them without a
// range check.
void BalloonPool::startBalloonGeneration(std::vector<rt::Point> origins,
                                         std::vector<rt::Point> ends) {
  originPoints = std::move(origins);
  endPoints = std::move(ends);
  generationCounter = FIRST_LAUNCH;
  canGenerate = true;
}

void BalloonPool::update(double time, const rt::DisplayObject& target, bool catActive) {
  if (canGenerate) {
    generationCounter -= time;
    if (generationCounter < 0) {
      // A draw of 0.5 gives floor(1.5) = 1, the middle column; the min covers a draw of exactly 1.
      const int column = std::min(COLUMNS - 1, static_cast<int>(std::floor(random_() * COLUMNS)));
      const auto c = static_cast<std::size_t>(column);
      generateBalloonItem(column, originPoints[c], endPoints[c]);
      generationCounter = baseCounterDuration + random_() * offsetCounterDuration;
    }
  }
  // Launches go on while the cat is inactive; only the hit test is skipped.
  if (!catActive) return;
  // Works on a snapshot because pop takes balloons out of play during the loop. canInteract is
  // tested first: it is set only while the balloon has a picture, and so a hotspot to dereference.
  for (const auto& balloon : items.snapshot())
    if (balloon->canInteract && target.hitTestObject(*balloon->getHotspot())) pop(balloon);
}

void BalloonPool::generateBalloonItem(int column, rt::Point origin, rt::Point end) {
  const auto balloon = items.take();
  const double drift = random_() < 0.5 ? LEFT_DRIFT : RIGHT_DRIFT;
  balloon->generateBalloon(column);
  balloon->setPosition(origin.x, origin.y);
  container_->addChild(balloon);
  const double duration = baseBalloonTweenDuration + random_() * offsetBalloonTweenDuration;
  const rt::Point p1 = {origin.x - 100 + random_() * 140, (end.y - origin.y) - random_() * 50};
  // Past the end point the balloon slides off sideways and down. With an end of (400, 500) and the
  // left drift of -120 it passes (325, 680) and stops at (280, 950).
  const std::vector<rt::Point> path = {
      p1, end, {end.x + drift / 1.6, end.y + 180}, {end.x + drift, end.y + 450}};
  // The pool must be owned by a shared pointer; otherwise lock fails and finished flights are not
  // recycled.
  const std::weak_ptr<BalloonPool> pool = weak_from_this();
  rt::tween::to(balloon, duration, {rt::tween::path<BalloonItem>(path)},
                {.delay = FLIGHT_DELAY,
                 .ease = rt::ease::sineInOut,
                 .onComplete = {balloon, [raw = balloon.get(), pool] {
                                  if (const auto owner = pool.lock())
                                    owner->endFlight(std::static_pointer_cast<BalloonItem>(
                                        raw->shared_from_this()));
                                }}});
}

// Nobody popped it: it bursts where it sank to, shrinks and comes back for reuse, costing nothing.
void BalloonPool::endFlight(const std::shared_ptr<BalloonItem>& balloon) {
  // Keeps update from popping a balloon that is already bursting. It is not taken out of play
  // here, so pause can still hold the shrink.
  balloon->canInteract = false;
  balloon->destroy();
  const std::weak_ptr<BalloonPool> pool = weak_from_this();
  rt::tween::to(balloon, SHRINK_TIME, {{"scale", 0.2}},
                {.ease = rt::ease::sineIn,
                 .onComplete = {balloon, [raw = balloon.get(), pool] {
                                  const auto item = std::static_pointer_cast<BalloonItem>(
                                      raw->shared_from_this());
                                  if (const auto owner = pool.lock()) owner->destroyItem(item);
                                }}});
}

void BalloonPool::pop(const std::shared_ptr<BalloonItem>& balloon) {
  // Taken out of play first, so pause and the hint search no longer meet it while its burst shows.
  items.leavePlay(*balloon);
  balloon->destroy();
  SoundBootstrap::sfx()->play(
      balloon->isBomb ? SoundBootstrap::SOUND_BOMB_POP : SoundBootstrap::SOUND_BALLOON_POP,
      {.allowMultiple = true});
  // Ends the flight or its completion would call endFlight on a popped balloon.
  rt::tween::killTweensOf(balloon);
  const std::weak_ptr<BalloonPool> pool = weak_from_this();
  rt::anim::delayedCall(
      RECYCLE_DELAY,
      {balloon, [raw = balloon.get(), pool] {
         if (const auto owner = pool.lock())
           owner->destroyItem(std::static_pointer_cast<BalloonItem>(raw->shared_from_this()));
       }});
  // Reported at once, while recycling waits for RECYCLE_DELAY, so the value, column and type still
  // belong to this flight.
  balloonPopped.dispatch(balloon->getValue(), balloon->col, balloon->type);
}

void BalloonPool::destroyItem(const std::shared_ptr<BalloonItem>& balloon) {
  // When retire refuses the balloon, nothing more is touched, so a repeated call does not reset it
  // again.
  if (!items.retire(balloon)) return;
  balloon->reset();
  if (balloon->parent()) balloon->parent()->removeChild(balloon);
}

// Applies to the next draws; the running countdown and balloons in flight keep their times.
void BalloonPool::increaseSpeed() {
  baseCounterDuration = KittyTempo::LAUNCH_BASE.next(baseCounterDuration);
  offsetCounterDuration = KittyTempo::LAUNCH_SPREAD.next(offsetCounterDuration);
  baseBalloonTweenDuration = KittyTempo::FLIGHT_BASE.next(baseBalloonTweenDuration);
  offsetBalloonTweenDuration = KittyTempo::FLIGHT_SPREAD.next(offsetBalloonTweenDuration);
}

// A lone balloon, and the newest one, are never the answer: some balloon must follow it.
std::shared_ptr<BalloonItem> BalloonPool::getFirstBalloon() {
  const auto& inPlay = items.inPlay();
  // iterator is kept between calls, so the search goes on where it stopped. With 3 balloons in
  // play only indexes 0 and 1 can be returned. The same balloon is the answer again until it sinks
  // to HINT_LINE or the list changes.
  while (iterator + 1 < inPlay.size()) {
    if (inPlay[iterator]->y() < HINT_LINE) return inPlay[iterator];
    ++iterator;
  }
  return nullptr;
}

// Popped balloons are no longer in play, so their recycling runs on through a pause.
void BalloonPool::pause() {
  for (const auto& balloon : items.inPlay()) {
    rt::tween::pauseTweensOf(balloon);
    balloon->pause();
    pausedVect.push_back(balloon);
  }
}

// Only what this pool held: other paused animations of the program stay as they are.
void BalloonPool::resume() {
  // The held balloons are weak references, so one that has since been freed is skipped.
  for (const auto& held : pausedVect)
    if (const auto balloon = held.lock()) {
      rt::tween::resumeTweensOf(balloon);
      balloon->resume();
    }
  pausedVect.clear();
}

void BalloonPool::reset() {
  items.clear();
  // Forgotten as well, so a later resume does not touch balloons from before the reset.
  pausedVect.clear();
}
