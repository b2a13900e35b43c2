/*
 * Takes a reading in one six-second timeline. measure swaps in the passive picture while the bar
 * mask widens, showReading brings the active one back and dispatches action, and finish dispatches
 * complete. setCoords shifts the picture inside the tool, and deactivate undoes that shift and
 * resets the bar for the next use.
 */
#include "tools/ThermometerTool.h"

#include "data/SoundBootstrap.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr double kBarEmpty = 0.02;
}

ThermometerTool::ThermometerTool()
    : SnappingTool("tools.thermo_tool_view"),
      active_(view->getChild<rt::Container>("active")),
      passive_(view->getChildByName("passive")),
      barMask_(view->getChildByName("barMask")) {
  active_->setVisible(true);
  passive_->setVisible(false);
  hotspot->setVisible(false);
  barMask_->setScaleX(kBarEmpty);
}

void ThermometerTool::activate() {
  active_->setVisible(true);
  isActive = false;
  setAlpha(1);
  setVisible(true);
  setScale(1);
  followFinger();
}

void ThermometerTool::deactivate() {
  stopFollowing();
  active_->setVisible(true);
  passive_->setVisible(false);
  hotspot->setVisible(false);
  barMask_->setScaleX(kBarEmpty);
  setRotation(0);
  isAnimating = false;
  // Without the flag, a put-down that followed no setCoords would push the picture off its place.
  if (moved) {
    view->setPosition(view->x() + hotspot->x(), view->y() + hotspot->y());
    moved = false;
  }
}

void ThermometerTool::setCoords(rt::Point pt) {
  setPosition(pt.x, pt.y);
  moved = true;
  // With the picture at 0, 0 and the hotspot at 30, 40 it moves to −30, −40, which puts the tip on
  // the tool's origin.
  view->setPosition(view->x() - hotspot->x(), view->y() - hotspot->y());
}

rt::anim::Timeline ThermometerTool::startTimeline() {
  const auto self = rt::self(this);
  // Repeat 5 makes six legs of 0.5 s, so the ball pulses from 2.0 to 5.0 s and ends at its
  // starting scale before the fade at 5.5.
  const auto ball = active_->getChildByName("ball");
  auto t = rt::anim::timeline(self);
  t.call({self, &ThermometerTool::measure}, 0)
      .to(barMask_, 1, {{"scaleX", 1}}, {.ease = rt::ease::sineOut}, 0.5)
      .call({self, [] { SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_THERMO); }}, 0.5)
      .to(self, 1, {{"x", "-=130"}, {"y", "+=90"}, {"rotation", 40}, {"scale", 1.5}},
          {.ease = rt::ease::sineInOut}, 1.0)
      .call({self, &ThermometerTool::showReading}, 1.1)
      .to(ball, 0.5, {{"scale", 1.4}}, {.ease = rt::ease::sineInOut, .repeat = 5, .yoyo = true},
          2.0)
      .to(self, 0.5, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn}, 5.5)
      .call({self, &ThermometerTool::finish}, 6.0);
  return t;
}

void ThermometerTool::measure() {
  active_->setVisible(false);
  passive_->setVisible(true);
}

void ThermometerTool::showReading() {
  passive_->setVisible(false);
  action.dispatch();
  barMask_->setVisible(false);
  active_->setVisible(true);
}

void ThermometerTool::finish() {
  isActive = false;
  complete.dispatch();
}
