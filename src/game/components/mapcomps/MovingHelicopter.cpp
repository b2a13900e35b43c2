/*
 * Flies a helicopter to a map button, dips it, lets down its ladder and then signals completed.
 * The rotors run on their own chain of delayed calls begun by start, while moveTo sets up the
 * flight and the dip and schedules startLadder, whose last step leads to the signal. orientation_
 * holds which way the craft faces and ties moveTo, the dip and reset together.
 */
#include "components/mapcomps/MovingHelicopter.h"

#include <algorithm>
#include <cmath>

#include "data/SoundBootstrap.h"
#include "levels/LevelsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

void MovingHelicopter::Series::show(std::size_t i) const {
  if (frames.empty()) return;
  const std::size_t n = frames.size();
  // Hides just the frame before, so the frames must be shown in sequence: with four frames,
  // showing 0 hides 3. Hiding first keeps a single frame visible, as it is its own predecessor.
  frames[(i + n - 1) % n]->setVisible(false);
  frames[i % n]->setVisible(true);
}

void MovingHelicopter::Series::hideAll() const {
  for (const auto& f : frames)
    f->setVisible(false);
}

MovingHelicopter::MovingHelicopter() : view_(AssetFactory::getAsset(VIEW_KEY)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  setScale(SCALE);
  addChild(view_);
  cockpit_ = view_->getChildByName("cockpit");
  if (cockpit_) cockpit_->setVisible(false);
  tailRotor_ = collect(view_->getChild<rt::Container>("tailRotor"), "rotor_");
  mainRotor_ = collect(view_->getChild<rt::Container>("mainRotor"), "rotor_");
  ladder_ = collect(view_->getChild<rt::Container>("ladder"), "ladder_");
  for (const Series* s : {&tailRotor_, &mainRotor_, &ladder_})
    s->hideAll();
}

MovingHelicopter::Series MovingHelicopter::collect(const std::shared_ptr<rt::Container>& parent,
                                                   const std::string& prefix) {
  Series series;
  if (!parent) return series;
  // The number of frames found so far is the next number to look for, so the series ends at the
  // first gap in the names.
  while (auto frame = parent->getChildByName(prefix + std::to_string(series.frames.size())))
    series.frames.push_back(frame);
  return series;
}

void MovingHelicopter::start() {
  // A second start would otherwise add another chain and turn the rotors twice as fast.
  rt::anim::killDelayedCallsTo(this, &MovingHelicopter::rotorStep);
  ladder_.hideAll();
  rotorStep();
}

void MovingHelicopter::rotorStep() {
  // The main rotor sets the cycle for both; without its frames the tail rotor stands still too,
  // and the modulo below is not reached.
  if (mainRotor_.frames.empty()) return;
  tailRotor_.show(rotorCount_);
  mainRotor_.show(rotorCount_);
  rotorCount_ = (rotorCount_ + 1) % mainRotor_.frames.size();
  rt::anim::delayedCall(ROTOR_STEP, {rt::self(this), &MovingHelicopter::rotorStep});
}

void MovingHelicopter::playSound() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_HELICOPTER, {.volume = ENGINE_VOLUME,
                                                                 .loops = -1,
                                                                 .allowMultiple = false,
                                                                 .allowInterrupt = true,
                                                                 .seamlessLoop = true});
}

void MovingHelicopter::stopSound() {
  SoundBootstrap::sfx()->stop(SoundBootstrap::SOUND_HELICOPTER);
}

void MovingHelicopter::tweenEngineVolume(double volume) const {
  if (auto engine = SoundBootstrap::sfx()->getSound(SoundBootstrap::SOUND_HELICOPTER))
    rt::tween::to(engine, 0.5, {{"volume", &rt::Sound::volume, &rt::Sound::setVolume, volume}});
}

void MovingHelicopter::moveTo(double x, double y, const std::string& type) {
  tweenEngineVolume(1);
  auto me = rt::self(this);
  // Ends an earlier flight, so that its tweens do not pull against the new ones.
  rt::tween::killTweensOf(me);
  // At orientation −1 a button to the left lies behind, at 1 one to the right. Turning mirrors the
  // clip and flips the sign, so a button to the right is flown to at −1 and one to the left at 1.
  const bool buttonBehind = orientation_ == -1 ? x < this->x() : x > this->x();
  if (buttonBehind) {
    setScaleX(-scaleX());
    orientation_ = -orientation_;
  }
  // The time comes from the distance to the button itself, not to the landing point worked out
  // below: 300 across and 400 down count as 500.
  const double t = std::hypot(x - this->x(), y - this->y()) / SPEED;
  const double offset = type == LevelsEnum::TYPE_CARE_LEVEL ? CARE_OFFSET : MINIGAME_OFFSET;
  const double landingX = orientation_ == -1 ? x + offset : x - offset;
  // Keeps the craft from going higher than LANDING_HEIGHT: a button at 1.5 times that height would
  // give half of it, and is raised to the full value.
  const double landingY = std::max(y - LANDING_HEIGHT, LANDING_HEIGHT);
  rt::tween::to(me, t, {{"x", landingX}, {"y", landingY}}, {.ease = rt::ease::sineInOut});
  // A flight shorter than 0.1 s starts the dip part-way through, as if begun before the flight.
  rt::tween::to(me, 0.8, {{"scaleY", 0.55}, {"scaleX", -0.6 * orientation_}},
                {.delay = t - 0.1, .ease = rt::ease::sineInOut});
  // The dip starts at t − 0.1 and lasts 0.8 s, so the ladder begins just as it ends.
  rt::anim::delayedCall(t + 0.7, {me, &MovingHelicopter::startLadder});
}

void MovingHelicopter::startLadder() {
  if (cockpit_) cockpit_->setVisible(true);
  // Every step is scheduled from here, so frame rounding does not add up along the ladder.
  ladderCount_ = 0;
  ladderStep();
  for (std::size_t i = 1; i < ladder_.frames.size(); ++i)
    rt::anim::delayedCall(LADDER_STEP * static_cast<double>(i),
                          {rt::self(this), &MovingHelicopter::ladderStep});
  tweenEngineVolume(ENGINE_VOLUME);
  rt::anim::delayedCall(0.25, {rt::self(this), &MovingHelicopter::playLadderSound});
}

void MovingHelicopter::ladderStep() {
  ladder_.show(ladderCount_);
  // With four frames the first three calls return here and the fourth schedules the signal. An
  // empty ladder gets past on its first call, so completed is still sent.
  if (++ladderCount_ < ladder_.frames.size()) return;
  ladderCount_ = 0;
  rt::anim::delayedCall(1, {rt::self(this), &MovingHelicopter::dispatchCompleted});
}

void MovingHelicopter::playLadderSound() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_LADDER);
}

void MovingHelicopter::dispatchCompleted() {
  completed.dispatch();
}

void MovingHelicopter::reset() {
  auto me = rt::self(this);
  rt::tween::killTweensOf(me);
  // This stops the rotors as well, since their next step is one of these calls; start sets them
  // going again.
  rt::anim::killDelayedCallsOf(me);
  setScaleY(SCALE);
  // Undoes the dip's squeeze while keeping the way the craft faces; its position is left as it is.
  setScaleX(-SCALE * orientation_);
}
