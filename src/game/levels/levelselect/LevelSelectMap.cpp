/*
 * Lays out the level buttons over the map picture, restores their completion from the saved flags
 * and opens levels one after another. A button's place in the table is also its index in the saved
 * flags, which links loading, unlocking and saving. After a level is won, updateButtonsState
 * records it, and a separate updateButtons call then opens the next one. Presses are passed on as
 * signals, and the tutorial hand points at the level to play.
 */
#include "levels/levelselect/LevelSelectMap.h"

#include "data/AppData.h"
#include "levels/LevelsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/lifetime/Self.h"

// The first eleven rows follow the order in which LevelCreator adds its levels, and the
// coming-soon button is last. Reordering rows would attach saved flags to other levels and change
// which level opens next.
const std::vector<LevelSelectMap::ButtonRow>& LevelSelectMap::buttonTable() {
  using L = LevelsEnum;
  static const std::vector<ButtonRow> table = {
      {L::PUPPY_CARE_LEVEL, "ui.puppy_care_button_view", 496, 658, L::TYPE_CARE_LEVEL},
      {L::PUPPY_MINIGAME, "ui.puppy_minigame_button_view", 126, 417, L::TYPE_MINIGAME},
      {L::KITTY_CARE_LEVEL, "ui.cat_care_button_view", 256, 164, L::TYPE_CARE_LEVEL},
      {L::KITTY_MINIGAME, "ui.cat_minigame_button_view", 700, 180, L::TYPE_MINIGAME},
      {L::HORSEY_CARE_LEVEL, "ui.pony_care_button_view", 1377, 192, L::TYPE_CARE_LEVEL},
      {L::HORSEY_MINIGAME, "ui.pony_minigame_button_view", 1275, 600, L::TYPE_MINIGAME},
      {L::BUNNY_CARE_LEVEL, "ui.bunny_care_button_view", 1594, 455, L::TYPE_CARE_LEVEL},
      {L::BUNNY_MINIGAME, "ui.bunny_minigame_button_view", 1642, 153, L::TYPE_MINIGAME},
      {L::CHIPMUNK_CARE_LEVEL, "ui.chipmunk_care_button_view", 1957, 313, L::TYPE_CARE_LEVEL},
      {L::CHIPMUNK_MINIGAME, "ui.chip_minigame_button_view", 2168, 646, L::TYPE_MINIGAME},
      {L::BEAR_CARE_LEVEL, "ui.bear_care_button_view", 2580, 326, L::TYPE_CARE_LEVEL},
      {L::NO_LEVEL, "ui.coming_soon_button_view", 2564, 535, L::TYPE_MINIGAME},
  };
  return table;
}

LevelSelectMap::LevelSelectMap(rt::CreateKey)
    : pictureLayer_(rt::make<rt::Container>()), underMenusLayer_(rt::make<rt::Container>()) {}

std::shared_ptr<LevelSelectMap> LevelSelectMap::create() {
  return rt::create<LevelSelectMap>();
}

void LevelSelectMap::init() {
  const auto self = rt::self(this);
  // Both layers go in before the buttons, so the picture and the clips added under the menus stay
  // behind them.
  addChild(pictureLayer_);
  addChild(underMenusLayer_);
  pictureLayer_->addChild(DisplayUtils::getAsset("MapView"));
  for (const auto& row : buttonTable()) {
    auto button = rt::create<LevelSelectButton>(AssetFactory::getAsset(row.artKey), row.levelID);
    button->type = row.type;
    button->setPosition(row.x, row.y);
    button->levelPressed.add(self, &LevelSelectMap::onLevelPressed);
    button->unplayed.add(self, &LevelSelectMap::onUnplayed);
    addChild(button);
    buttons_.push_back(button);
  }
  // Must come before updateButtons, which decides what is reachable from the completion loaded
  // here.
  loadData();
  updateButtons();
  tutorial_ = Tutorial::create();
}

void LevelSelectMap::onLevelPressed(std::string id, double x, double y, std::string type) {
  levelSelectedSignal.dispatch(std::move(id), x, y, std::move(type));
}

void LevelSelectMap::onUnplayed(double x, double y) {
  tutorialNeededSignal.dispatch(x, y);
}

void LevelSelectMap::loadData() {
  const auto& flags = AppData::getInstance()->getLevelsCompletion();
  // Bounded by both lists: a short record leaves the remaining buttons incomplete, and extra flags
  // are ignored.
  for (std::size_t i = 0; i < flags.size() && i < buttons_.size(); ++i)
    buttons_[i]->setLevelComplete(flags[i]);
}

// Opens every completed button from the start and the first incomplete one, then stops. With flags
// true, true, false, buttons 0 to 2 become reachable and button 3 onwards is not touched.
void LevelSelectMap::updateButtons() {
  for (const auto& button : buttons_) {
    if (button->levelComplete()) {
      button->setUnplayable(false);
      continue;
    }
    // The check keeps the wings from popping in again when the level is already open.
    if (button->unplayable()) button->setUnplayable(false);
    return;
  }
}

void LevelSelectMap::updateButtonsState(const std::string& id) {
  // The coming-soon button shares its id with no level and never completes.
  for (const auto& button : buttons_)
    if (button->levelID() == id && !button->comingSoon()) button->setLevelComplete(true);
  // Writes the whole row of buttons back, not just the one that changed, then saves once.
  const auto data = AppData::getInstance();
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    data->storeLevelCompletion(static_cast<int>(i), buttons_[i]->levelComplete());
  data->saveData();
}

// Finds the first button that is open but not complete. Right after a win there may be none until
// updateButtons has run. With all eleven levels complete and the buttons updated, it is the
// coming-soon button.
std::shared_ptr<LevelSelectButton> LevelSelectMap::getCurrentLevelButton() const {
  for (const auto& button : buttons_)
    if (!button->levelComplete() && !button->unplayable()) return button;
  return nullptr;
}

// Looks at completion only, so it can name the next level before that is opened: with only button
// 0 complete it returns button 1, even while that is still unplayable.
std::shared_ptr<LevelSelectButton> LevelSelectMap::getNextLevelButton() const {
  if (!buttons_[0]->levelComplete()) return buttons_[0];
  // Written as i + 1 < size so that the neighbour read below stays inside the list.
  for (std::size_t i = 0; i + 1 < buttons_.size(); ++i)
    if (buttons_[i]->levelComplete() && !buttons_[i + 1]->levelComplete()) return buttons_[i + 1];
  return nullptr;
}

// The point holds a left and a right edge, not a position. With the map moved to x = −300, the
// visible stretch runs from 300 to 300 + NEW_WIDTH in map coordinates.
rt::Point LevelSelectMap::getXLimits() const {
  const double left = -x();
  return {left, left + AppData::NEW_WIDTH};
}

double LevelSelectMap::getWidth() const {
  // Measures the picture layer alone, so buttons or clips that stick out do not widen the map.
  return pictureLayer_->width();
}

void LevelSelectMap::addChildUnderMenus(const std::shared_ptr<rt::DisplayObject>& clip) {
  underMenusLayer_->addChild(clip);
}

void LevelSelectMap::reset() {
  for (const auto& button : buttons_)
    button->reset();
}

void LevelSelectMap::showTutorial() {
  // Leaves a hand already on show where it is, even if another level has become current.
  if (tutorial_->isShowing) return;
  const auto button = getCurrentLevelButton();
  if (!button) return;
  // The target is in the map's own coordinates, half a button's width to the right of its x: a
  // button at 496 and 200 wide gives 596.
  tutorial_->pointToPosOnParent(button->x() + button->width() / 2, button->y(), rt::self(this));
}

void LevelSelectMap::hideTutorial() {
  tutorial_->stopTutorial();
}
