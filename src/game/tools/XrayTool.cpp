/*
 * Scans and fixes broken bones, one picture of viewsVect per round. animate builds scan_, which
 * grows the tool, flickers the screen and ends in armBone, where the tool waits for a click.
 * boneClicked builds fix_, which swaps the bones, shrinks the tool and calls partDone to report
 * the result. part looks its child up in the current view, so a picture must be set before it is
 * called.
 */
#include "tools/XrayTool.h"

#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr double kCarried = 0.6;
constexpr int kFlickers = 5;
constexpr double kPulseEvery = 1.2;
}  // namespace

XrayTool::XrayTool()
    : stars_(std::make_shared<BlastCartoonStarsEffect>()), burst_(rt::create<ToolBurst>(stars_)) {}

void XrayTool::setViews(const std::vector<std::shared_ptr<rt::Clip>>& views) {
  // A later list would set iterator back to 0 and lose the count of parts already fixed.
  if (!viewsVect.empty()) return;
  viewsVect = views;
  iterator = 0;
}

void XrayTool::activate() {
  if (isAnimating) return;
  setScale(kCarried);
  followFinger();
  isAnimating = false;
  isActive = false;
  helperDisabled = false;
  if (!viewsVect.empty()) show(viewsVect.front());
}

void XrayTool::deactivate() {
  stopFollowing();
  getMouseUp().removeAll();
  isAnimating = false;
  isActive = false;
}

void XrayTool::setCurrentView(int i) {
  if (i < 0 || i >= static_cast<int>(viewsVect.size())) return;
  if (view) removeChild(view);
  show(viewsVect[static_cast<std::size_t>(i)]);
}

void XrayTool::show(const std::shared_ptr<rt::Clip>& next) {
  view = next;
  part("brokenBone")->setVisible(false);
  part("fixedBone")->setVisible(false);
  const auto helper = part("helper");
  helper->setAlpha(0);
  helper->setMouseEnabled(false);
  addChild(view);
}

std::shared_ptr<rt::DisplayObject> XrayTool::part(const char* name) const {
  return view->getChildByName(name);
}

void XrayTool::animate() {
  if (isAnimating || !view) return;
  isAnimating = true;
  isActive = true;
  stopFollowing();
  getMouseUp().removeAll();
  const auto self = rt::self(this);
  // partDone frees the tool at 0.8 s while its shrink runs from 0.6 to 1.4 s, so an old scale
  // tween may still be going and would fight the growth below.
  rt::tween::killTweensOf(self);
  scan_ = rt::anim::timeline(self);
  scan_.to(self, 0.8, {{"scale", 1}}, {.ease = rt::ease::elasticOut}, 0);
  // t is the running time on scan_, starting where the growth ends. With every random draw at 0.5
  // a flicker is lit for 0.2 s and dark for 0.1, so five of them end at 2.3 s.
  double t = 0.8;
  for (int i = 0; i < kFlickers; ++i) {
    scan_.call({self, &XrayTool::screenOn}, t);
    scan_.call({self, [] { SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_XRAY); }}, t + 0.1);
    t += 0.1 + 0.2 * rt::random();
    scan_.call({self, &XrayTool::screenOff}, t);
    t += (0.1 + 0.2 * rt::random()) / 2;
  }
  const auto bone = part("brokenBone");
  bone->setAlpha(0);
  bone->setVisible(true);
  scan_.to(bone, 0.5, {{"autoAlpha", 1}}, {.ease = rt::ease::sineOut}, t);
  scan_.call({self, &XrayTool::armBone}, t + 0.5);
}

void XrayTool::screenOn() {
  part("screen")->setVisible(true);
}

void XrayTool::screenOff() {
  part("screen")->setVisible(false);
  SoundBootstrap::sfxGroup->pause(SoundBootstrap::SOUND_XRAY);
}

void XrayTool::armBone() {
  view->setMouseChildren(true);
  // The helper lies over the bone and must let the click through to it.
  for (const auto& child : view->children())
    child->setMouseEnabled(child != part("helper"));
  part("brokenBone")->pointer().click.addOnce(rt::self(this), &XrayTool::boneClicked);
  pulse();
}

void XrayTool::pulse() {
  // Each run books the next, so returning here before the delayedCall is what ends the chain.
  if (helperDisabled) return;
  const auto helper = part("helper");
  rt::tween::killTweensOf(helper);
  // Shown on every pulse: the fade of the one before hid it.
  helper->setVisible(true);
  helper->setAlpha(1);
  helper->setScale(0);
  rt::tween::to(helper, 1, {{"scale", 1}}, {.ease = rt::ease::sineIn});
  rt::tween::to(helper, 0.5, {{"autoAlpha", 0}}, {.delay = 0.5, .ease = rt::ease::sineIn});
  rt::anim::delayedCall(kPulseEvery, {rt::self(this), &XrayTool::pulse});
}

void XrayTool::boneClicked(rt::PointerEvent&) {
  const auto self = rt::self(this);
  const auto bone = part("brokenBone");
  const auto fixed = part("fixedBone");
  stars_->lifeTime->setRange(0.3, 0.6);
  helperDisabled = true;
  rt::tween::to(part("helper"), 0.1, {{"autoAlpha", 0}}, {.ease = rt::ease::sineIn});
  // On the bone's middle, wherever the picture puts its origin.
  const rt::Rect onBone = bone->getBounds(view.get());
  burst_->fire(*view, {onBone.x + onBone.width / 2, onBone.y + onBone.height / 2});
  SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_STARS, {.allowMultiple = true});
  rt::anim::delayedCall(0, {self, [] {
                              SoundBootstrap::sfxGroup->play(SoundBootstrap::SOUND_FIX_BONE,
                                                             {.allowMultiple = true});
                            }});
  fixed->setAlpha(0);
  fixed->setVisible(true);
  fix_ = rt::anim::timeline(self);
  fix_.to(bone, 0.6, {{"autoAlpha", 0}}, {.ease = rt::ease::sineOut}, 0)
      .to(fixed, 0.6, {{"alpha", 1}}, {.ease = rt::ease::sineIn}, 0)
      .call({self, &XrayTool::shrink}, 0.6)
      .to(self, 0.8, {{"scale", kCarried}}, {.ease = rt::ease::elasticOut}, 0.6)
      .call({self, &XrayTool::partDone}, 0.8);
}

void XrayTool::shrink() {
  part("screen")->setVisible(true);
  part("brokenBone")->setVisible(false);
  part("fixedBone")->setVisible(false);
}

void XrayTool::partDone() {
  // The pulse booked before the tap can be due up to 1.2 s after it, later than this call at 0.8
  // s. Left waiting, it could run after activate has cleared helperDisabled and start the ring on
  // the next picture.
  rt::anim::killDelayedCallsTo(this, &XrayTool::pulse);
  // With three pictures, counts 1 and 2 dispatch action and 3 dispatches complete. isAnimating
  // then stays set, so activate and animate do nothing until deactivate.
  ++iterator;
  if (iterator < static_cast<int>(viewsVect.size())) {
    isAnimating = false;
    action.dispatch();
  } else {
    complete.dispatch();
  }
}

void XrayTool::disconnect() {
  scan_.kill();
  fix_.kill();
  GenericTool::disconnect();
}
