/*
 * Runs a button's press cycle: a press shrinks the container, and a release springs it back and,
 * if the press began here, blocks the other layers and schedules dispatchPressed. isPressed links
 * the handlers: a press sets it, and a release or roll-out clears it, so dragging off and back
 * before letting go reports nothing.
 */
#include "mobile/ui/buttons/GenericButton.h"

#include "components/display/Displayer.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

GenericButton::GenericButton(rt::CreateKey, std::shared_ptr<rt::Clip> picture)
    : mouseDown(pointer().mouseDown),
      mouseUp(pointer().mouseUp),
      mouseOut(pointer().mouseOut),
      view(std::move(picture)),
      alphaHotspot(DisplayUtils::getAsset("AlphaHotspot")),
      container(rt::make<rt::Container>()) {
  alphaHotspot->setWidth(view->width());
  alphaHotspot->setHeight(view->height());
  // The hit area sits beside the container, not in it, so it keeps its full size during the press
  // animation: for a picture 100 wide it stays 100 while the picture shrinks towards 85.
  addChild(alphaHotspot);
  addChild(container);
  container->addChild(view);
  view->setVisible(true);
  // A child's fingertip needs a bigger target than many pictures are drawn on a phone.
  setFingertip(true);
  isActive(true);
}

void GenericButton::init() {
  // The handlers are bound to a held object, which does not exist yet in the constructor, so
  // subscribing waits for init.
  const auto self = rt::self(this);
  mouseDown.add(self, &GenericButton::onMouseDown);
  mouseUp.add(self, &GenericButton::onMouseUp);
  mouseOut.add(self, &GenericButton::onMouseOut);
}

bool GenericButton::isActive() const {
  return _isActive;
}

void GenericButton::isActive(bool value) {
  _isActive = value;
  setMouseEnabled(value);
  setMouseChildren(value);
}

void GenericButton::show() {
  setVisible(true);
  isActive(true);
}

void GenericButton::hide() {
  setVisible(false);
  isActive(false);
}

void GenericButton::onMouseDown(rt::PointerEvent& e) {
  // Listeners that come later for this event do not see the press.
  e.stopImmediatePropagation();
  isPressed = true;
  rt::tween::killTweensOf(weak_from_this());
  rt::tween::to(container, 0.4, {{"scale", 0.85}}, {.ease = rt::ease::elasticOut(1, 0.3)});
}

void GenericButton::onMouseOut(rt::PointerEvent&) {
  springBack(false);
  isPressed = false;
}

void GenericButton::onMouseUp(rt::PointerEvent&) {
  // The spring-back is made before the report, so when both end in one frame enable() runs first.
  springBack(true);
  if (!isPressed) return;
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
  Displayer::getInstance()->deactivateAllLayersExcept(Displayer::POPUP_LAYER);
  disable();
  const auto self = rt::self(this);
  rt::anim::delayedCall(0.3, {self, &GenericButton::dispatchPressed});
  isPressed = false;
}

void GenericButton::springBack(bool enableAtEnd) {
  rt::tween::killTweensOf(weak_from_this());
  rt::anim::Callback atEnd;
  if (enableAtEnd) {
    const auto self = rt::self(this);
    atEnd = rt::anim::Callback(self, &GenericButton::enable);
  }
  rt::tween::to(container, 0.3, {{"scale", 1}}, {.onComplete = atEnd});
}

void GenericButton::dispatchPressed() {
  if (spammable) enable();
  // The layers come back before the report, so a listener that blocks them again, for a window it
  // opens, keeps its block.
  Displayer::getInstance()->activateAllLayers();
  pressed.dispatch();
}

void GenericButton::setViewScale(double scale) {
  view->setScale(scale);
  // The width is read after scaling: a picture 100 wide at scale 0.6 gives a hit area of 60.
  alphaHotspot->setWidth(view->width());
  alphaHotspot->setHeight(view->height());
}

void GenericButton::disable() {}

void GenericButton::enable() {
  setMouseEnabled(true);
  setMouseChildren(true);
}
