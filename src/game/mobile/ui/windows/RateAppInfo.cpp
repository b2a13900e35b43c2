/*
 * Asks the player to rate the game, in a framed popup with two buttons. Both are wired on arrival
 * at the stage, and both handlers call stopListening, so the first press decides the outcome. The
 * close path waits for a tween before onCloseEnd cleans up, while the confirm path does the same
 * cleanup inside its own handler.
 */
#include "mobile/ui/windows/RateAppInfo.h"

#include <string>

#include "components/display/Displayer.h"
#include "data/SoundBootstrap.h"
#include "mobile/ui/buttons/ConfirmRateBtn.h"
#include "mobile/ui/buttons/InfoCloseBtn.h"
#include "mobile/ui/windows/WindowMotion.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"
#include "runtime/services/AccountSettings.h"
#include "runtime/services/UrlOpener.h"

namespace {

void playClick() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SOAP_BUBBLE_2);
}

}  // namespace

std::shared_ptr<RateAppInfo> RateAppInfo::create() {
  return rt::create<RateAppInfo>();
}

void RateAppInfo::init() {
  addedToStage().add(rt::self(this), &RateAppInfo::onAddedToStage);
}

RateAppInfo::RateAppInfo(rt::CreateKey)
    : confirmBtn(rt::make<ConfirmRateBtn>()), closeBtn(rt::make<InfoCloseBtn>()) {
  auto frame = DisplayUtils::getAsset("RateInfoGraphics");
  addChild(frame);
  confirmBtn->setPosition(CONFIRM_BTN_POINT.x, CONFIRM_BTN_POINT.y);
  frame->addChild(confirmBtn);
  closeBtn->setPosition(CLOSE_BTN_POINT.x, CLOSE_BTN_POINT.y);
  frame->addChild(closeBtn);
}

void RateAppInfo::onAddedToStage() {
  const auto self = rt::self(this);
  confirmBtn->pointer().click.add(self, &RateAppInfo::onConfirmClicked);
  closeBtn->pointer().click.add(self, &RateAppInfo::onCloseClicked);
}

// Takes both handlers off together: with one left on, a press on confirm during the close pulse
// could still open the store.
void RateAppInfo::stopListening() {
  confirmBtn->pointer().click.remove(this, &RateAppInfo::onConfirmClicked);
  closeBtn->pointer().click.remove(this, &RateAppInfo::onCloseClicked);
}

void RateAppInfo::onCloseClicked(rt::PointerEvent&) {
  playClick();
  stopListening();
  const auto self = rt::self(this);
  // Two tweens of the same property run back to back. The first shrinks the button for 0.2 s, and
  // the second waits out those 0.2 s before growing it back. The end action hangs on the second,
  // so the window stays until the pulse is complete.
  rt::tween::to(closeBtn, 0.2, {{"scale", 0.85}});
  rt::tween::to(closeBtn, 0.2, {{"scale", 1}},
                {.delay = 0.2, .onComplete = {self, &RateAppInfo::onCloseEnd}});
}

void RateAppInfo::onCloseEnd() {
  Displayer::getInstance()->activateAllLayers();
  WindowMotion::remove(*this);
}

void RateAppInfo::onConfirmClicked(rt::PointerEvent&) {
  // Leaving the layer may drop the last hold on this window; keep it to the end of the handler.
  const auto self = shared_from_this();
  Displayer::getInstance()->activateAllLayers();
  WindowMotion::remove(*this);
  stopListening();
  playClick();
  // The market scheme is how Android opens the store app at the page of the package whose id
  // follows the prefix.
  rt::openURL(std::string(RateAppInfo::STORE_URL_PREFIX) + std::string(rt::account::kPackageId));
}
