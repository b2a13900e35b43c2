/*
 * Plays out the end of a care level, from dressing up to moving on. Once the quests are done a
 * hint at the shelf is due; each dress-up press shows the next item and the first one brings in
 * the check button. Pressing that sends the shelf out, and after a short delay the final buttons
 * pop in. The next button then stores the outfit and moves the level on. Delayed calls and
 * listeners are tied to the visit.
 */
#include <memory>

#include "characters/GenericCharacter.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/ui/buttons/ThumbsBtn.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "states/levelstates/CareState.h"

namespace {

constexpr double SHELF_HINT_DELAY = 2;
constexpr double CHECK_FROM_RIGHT = 230;
constexpr double CHECK_Y = 723;
constexpr double POP_TIME = 0.5;
constexpr double SHELF_OUT_TIME = 0.5;
constexpr double NEXT_SCALE = 1.8;
constexpr double NEXT_OVERHANG = 20;
constexpr double NEXT_Y = 698;
constexpr double THUMBS_ABOVE_NEXT = 40;
constexpr double MARGIN = 10;

std::shared_ptr<GenericButton> button(const char* key) {
  return GenericUI::getInstance()->getButton(key);
}

// Grows from whatever scale the target has, so callers set it to 0 beforehand.
void pop(const std::shared_ptr<GenericButton>& target, double scale, double delay) {
  rt::tween::to(target, POP_TIME, {{"scale", scale}},
                {.delay = delay, .ease = rt::ease::elasticOut});
}

std::shared_ptr<GalleryComponent> outfitOf(const GenericCharacter& pet, const char* component) {
  return std::dynamic_pointer_cast<GalleryComponent>(pet.getComponent(component));
}

// Gives -1 when the pet has no such component; changeState stores that value like any other.
int currentItemOf(const GenericCharacter& pet, const char* component) {
  const auto outfit = outfitOf(pet, component);
  return outfit ? outfit->getCurrentItemID() : -1;
}

}  // namespace

void CareState::onQuestComplete() {
  const auto level = level_.lock();
  if (!level) return;
  // Lets the first dress-up press after this bring in the check button.
  checkButtonShown = false;
  rt::anim::delayedCall(SHELF_HINT_DELAY, {visit(), &CareState::showShelfTutorial});
  FlurryEvents::logCaringCompleteEvent(level->id());
}

void CareState::onDressUpPressed(const std::string& id) {
  const auto level = level_.lock();
  if (!level) return;
  showCheckButton();
  level->menu->unlockMenu();
  // A player who has found the shelf needs no hint, so one still waiting out its two seconds is
  // cancelled.
  rt::anim::killDelayedCallsTo(this, &CareState::showShelfTutorial);
  // Any id other than the accessories tool counts as clothing.
  const char* key = id == ToolsEnum::ACCESORIES_TOOL ? ToolsEnum::ACCESORIES_COMPONENT
                                                     : ToolsEnum::CLOTHING_COMPONENT;
  if (!character) return;
  if (const auto outfit = outfitOf(*character, key)) outfit->showNextItem();
}

void CareState::showCheckButton() {
  // Later presses stop here; otherwise each would restart the pop and add another onCaringDone
  // listener.
  if (checkButtonShown) return;
  checkButtonShown = true;
  const auto ui = GenericUI::getInstance();
  const auto check = button(GenericUI::CHECK_BUTTON);
  ui->setButtonPos(GenericUI::CHECK_BUTTON, AppData::NEW_WIDTH - CHECK_FROM_RIGHT, CHECK_Y);
  check->setScale(0);
  pop(check, 1, 0);
  ui->showButton(GenericUI::CHECK_BUTTON, Displayer::UI_LAYER);
  check->pressed.addOnce(visit(), &CareState::onCaringDone);
}

void CareState::onCaringDone() {
  const auto level = level_.lock();
  if (!level) return;
  FlurryEvents::logClothingCompleteEvent(level->id());
  GenericUI::getInstance()->hideButton(GenericUI::CHECK_BUTTON);
  level->menu->animateOut();
  // Waits 0.5 seconds for the shelf to leave. The thumbnail shrinks to nothing in the same time,
  // so it can be moved to its final place unseen.
  rt::anim::delayedCall(SHELF_OUT_TIME, {visit(), &CareState::showFinalInterface});
  rt::tween::to(button(GenericUI::THUMBS_BUTTON), POP_TIME, {{"scale", 0}},
                {.ease = rt::ease::sineIn});
}

void CareState::showFinalInterface() {
  const double S = DisplayUtils::INTERFACE_SCALE;
  const auto ui = GenericUI::getInstance();
  const auto self = visit();
  if (character) character->showFinalParticles();

  const auto next = button(GenericUI::NEXT_BUTTON);
  next->setScale(NEXT_SCALE * S);
  ui->enableButton(GenericUI::NEXT_BUTTON, self, &CareState::changeState, Displayer::UI_LAYER,
                   AppData::NEW_WIDTH - next->width() + NEXT_OVERHANG, NEXT_Y);

  const auto thumbs = std::static_pointer_cast<ThumbsBtn>(button(GenericUI::THUMBS_BUTTON));
  thumbs->onScreenEntered(1);
  ui->setButtonPos(GenericUI::THUMBS_BUTTON, thumbs->width() / 2 + MARGIN,
                   next->y() - THUMBS_ABOVE_NEXT);
  ui->showButton(GenericUI::THUMBS_BUTTON, Displayer::UI_LAYER);

  const auto rate = button(GenericUI::RATE_APP_BUTTON);
  rate->setScale(S);
  // The column is built upwards from next, each button placed from the one below. With next 120
  // high and rate 60, rate's y is 698 - 30 - 60 - 10 = 598.
  ui->setButtonPos(GenericUI::RATE_APP_BUTTON, next->x(),
                   next->y() - rate->height() / 2 - next->height() / 2 - MARGIN);
  ui->showButton(GenericUI::RATE_APP_BUTTON, Displayer::UI_LAYER);

  const auto camera = button(GenericUI::CAMERA_ROLL_BUTTON);
  camera->setScale(S);
  ui->setButtonPos(GenericUI::CAMERA_ROLL_BUTTON, rate->x(),
                   rate->y() - rate->height() / 2 - camera->height() / 2 - MARGIN);
  ui->showButton(GenericUI::CAMERA_ROLL_BUTTON, Displayer::UI_LAYER);
  // Added for good rather than once, so that several snapshots can be taken.
  camera->pressed.add(self, &CareState::doSnapshot);

  // Only now shrunk to 0: the layout above needs the buttons' real sizes. Each pop must name the
  // scale its button was laid out at, or the gaps would no longer fit. The delays bring them in
  // one after another, the last settling after 0.8 seconds.
  for (const auto& popped : {rate, camera, next, std::static_pointer_cast<GenericButton>(thumbs)})
    popped->setScale(0);
  pop(next, NEXT_SCALE * S, 0);
  pop(thumbs, 1, 0.1);
  pop(rate, S, 0.2);
  pop(camera, S, 0.3);
}

void CareState::changeState() {
  const auto level = level_.lock();
  if (!level) return;
  const auto data = AppData::getInstance();
  if (character) {
    data->storeCharacterClothing(level->careID,
                                 currentItemOf(*character, ToolsEnum::CLOTHING_COMPONENT));
    data->storeCharacterAccesory(level->careID,
                                 currentItemOf(*character, ToolsEnum::ACCESORIES_COMPONENT));
  }
  // Saved after both stores and before the level moves on, so the outfit is in the saved data.
  // Without a character nothing new is stored, but the level still goes on.
  data->saveData();
  level->goToNextState();
}
