/*
 * Lays out a comic page and plays its panels one after another. Entering builds the panels in
 * order and starts the first; each finished panel reports its id, which starts the one after it.
 * The next button hands over to the level at any moment, and leaving silences the panels before
 * the page is cleared.
 */
#include "states/levelstates/IntroComicState.h"

#include <array>
#include <cstddef>

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"
#include "levels/CareLevel.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"

namespace {
struct PanelPlace {
  const char* frame;
  double x;
  double y;
};
constexpr std::array<PanelPlace, 3> PANELS{{
    {"comic.pic_view_0", 442, 238},
    {"comic.pic_view_1", 450, 528},
    {"comic.pic_view_2", 928, 336},
}};
constexpr double NEXT_X = 1101;
constexpr double NEXT_Y = 637;
constexpr double ITEMS_X = 354;
}  // namespace

void IntroComicState::enter() {
  const auto level = level_.lock();
  if (!level) return;
  const auto layers = Displayer::getInstance();
  layers->addChildToLayer(DisplayUtils::getAsset("IntroComicBackground"),
                          Displayer::BACKGROUND_LAYER);

  const auto self = shared_from_this();
  const auto& comics = level->comics();
  // The shorter list decides: two comics give two panels, and the third place stays empty.
  for (std::size_t k = 0; k < PANELS.size() && k < comics.size(); ++k) {
    auto panel = rt::create<ComicPicture>(AssetFactory::getAsset(PANELS[k].frame),
                                          AssetFactory::getAsset(comics[k]));
    // The id is the panel's index in panels_, which onAnimationComplete relies on to find the next
    // one.
    panel->id = static_cast<std::int32_t>(k);
    panel->setPosition(PANELS[k].x, PANELS[k].y);
    panel->animationComplete.add(self, &IntroComicState::onAnimationComplete);
    layers->addChildToLayer(panel, Displayer::BACKGROUND_LAYER);
    // The move empties the local pointer, so it has to be its last use.
    panels_.push_back(std::move(panel));
  }

  const auto ui = GenericUI::getInstance();
  ui->getButton(GenericUI::NEXT_BUTTON)->setScale(1);
  ui->showButton(GenericUI::NEXT_BUTTON, Displayer::BACKGROUND_LAYER);
  ui->setButtonPos(GenericUI::NEXT_BUTTON, NEXT_X, NEXT_Y);
  ui->nextBtnPressed->addOnce(self, &IntroComicState::goToNextState);

  const auto items = DisplayUtils::getAsset("IntroComicItems");
  AssetFactory::disableInput(*items);
  items->setPosition(ITEMS_X, 0);
  layers->addChildToLayer(items, Displayer::BACKGROUND_LAYER);

  if (!panels_.empty()) panels_.front()->animateIn();
}

// With three panels, id 1 starts panel 2, while id 2 gives 3, which is out of range and ends the
// chain.
void IntroComicState::onAnimationComplete(std::int32_t id) {
  const auto next = static_cast<std::size_t>(id) + 1;
  if (next < panels_.size()) panels_[next]->animateIn();
}

void IntroComicState::goToNextState() {
  if (const auto level = level_.lock()) level->goToNextState();
}

void IntroComicState::exit() {
  for (const auto& panel : panels_) {
    // Listeners go first, so a panel that is being stopped cannot start the next.
    panel->animationComplete.removeAll();
    panel->pause();
  }
  panels_.clear();
  Displayer::getInstance()->clearDisplay();
  const auto ui = GenericUI::getInstance();
  ui->hideButton(GenericUI::NEXT_BUTTON);
  // Needed when the state is left without a press, as the one-time listener is then still armed.
  ui->nextBtnPressed->remove(shared_from_this(), &IntroComicState::goToNextState);
}
