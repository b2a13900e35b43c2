/*
 * Shows a map level as finished or unfinished and as reachable or not, and turns a press into the
 * matching signal. Completion and reachability are separate flags set by the owner, and neither
 * changes the other. The wings and the lock sit inside the unfinished picture, so they disappear
 * with it once the level is complete.
 */
#include "levels/levelselect/LevelSelectButton.h"

#include "components/display/Displayer.h"
#include "data/SoundBootstrap.h"
#include "levels/LevelsEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

LevelSelectButton::LevelSelectButton(rt::CreateKey key, std::shared_ptr<rt::Clip> picture,
                                     std::string levelID)
    : GenericButton(key, std::move(picture)), levelID_(std::move(levelID)) {}

void LevelSelectButton::init() {
  GenericButton::init();
  showCompleteLook();
  // The flag is already true; the call is for its visible effect, the smaller scale and hidden
  // wings.
  setUnplayable(true);
  if (auto lock = picturePart("lock")) lock->setVisible(comingSoon());
}

bool LevelSelectButton::comingSoon() const {
  return levelID_ == LevelsEnum::NO_LEVEL;
}

std::shared_ptr<rt::DisplayObject> LevelSelectButton::picturePart(const char* name) const {
  auto unfinished = view->getChild<rt::Container>("unfinished");
  return unfinished ? unfinished->getChildByName(name) : nullptr;
}

std::shared_ptr<rt::DisplayObject> LevelSelectButton::wings() const {
  return picturePart("wings");
}

void LevelSelectButton::setLevelComplete(bool value) {
  levelComplete_ = value;
  showCompleteLook();
}

void LevelSelectButton::showCompleteLook() {
  if (auto finished = view->getChildByName("finished")) finished->setVisible(levelComplete_);
  if (auto unfinished = view->getChildByName("unfinished")) unfinished->setVisible(!levelComplete_);
}

void LevelSelectButton::setUnplayable(bool value) {
  unplayable_ = value;
  const auto w = wings();
  if (value) {
    setScale(UNPLAYABLE_SCALE);
    if (w) w->setVisible(false);
    return;
  }
  // Without wings nothing grows, and the button keeps its scale until a press sets it to 1.
  if (!w) return;
  // Shrunk to nothing before being shown, so the wings do not flash at full size during the delay.
  w->setScale(0);
  w->setVisible(true);
  // Shared by the three tweens so that button and wings move together: they wait 0.5 s, run 0.9 s
  // and end at 1.4 s.
  const rt::tween::Options grow{.delay = 0.5, .ease = rt::ease::elasticOut(1, 0.3)};
  const auto self = rt::self(this);
  rt::tween::to(self, 0.9, {{"scale", 1}}, grow);
  rt::tween::to(w, 0.9, {{"scaleX", 1}}, grow);
  rt::tween::to(w, 0.9, {{"scaleY", 1}}, grow);
}

void LevelSelectButton::doHighlight() {
  // The pulse returns to the scale read here, so it should start from rest. From 1 it rises to 1.2
  // in 0.2 s and is back at 1 after 0.5 s.
  const double s = scaleX();
  const auto self = rt::self(this);
  rt::tween::to(self, 0.2, {{"scale", s + 0.2}}, {.ease = rt::ease::sineOut});
  rt::tween::to(self, 0.3, {{"scale", s}}, {.delay = 0.2, .ease = rt::ease::sineInOut});
}

void LevelSelectButton::reset() {
  enable();
}

void LevelSelectButton::onMouseDown(rt::PointerEvent& e) {
  if (comingSoon()) return;
  // A highlight still waiting would otherwise start during the press and change the scale again.
  rt::anim::killDelayedCallsTo(this, &LevelSelectButton::doHighlight);
  rt::tween::killTweensOf(weak_from_this());
  // Killing the tweens can leave the button halfway through growing or pulsing, so a reachable one
  // is put at full size before the base feedback starts.
  if (!unplayable_) setScale(1);
  GenericButton::onMouseDown(e);
}

void LevelSelectButton::onMouseUp(rt::PointerEvent& e) {
  if (isPressed) SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_LEVEL_BUTTON);
  GenericButton::onMouseUp(e);
}

void LevelSelectButton::dispatchPressed() {
  // Comes before the early returns so that the layers are activated whatever the button then
  // reports.
  Displayer::getInstance()->activateAllLayers();
  if (comingSoon()) return;
  if (unplayable_) {
    unplayed.dispatch(x(), y());
    return;
  }
  pressed.dispatch();
  levelPressed.dispatch(levelID_, x(), y(), type);
}
