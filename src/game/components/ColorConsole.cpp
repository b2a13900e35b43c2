/*
 * Shows a set of colour choices with a close button and passes presses on to whoever opened it.
 * Presses travel from an item's signal through a private handler to the console's own signal, so
 * listeners need not know the items.
 */
#include "components/ColorConsole.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/lifetime/Self.h"

ColorConsole::ColorConsole(rt::CreateKey)
    : art_(AssetFactory::getAsset("tools.console_view")),
      container_(requireChild<rt::Container>(*art_, "container", "ColorConsole")),
      closeButton_(
          rt::create<GenericButton>(AssetFactory::getAsset("tools.console_close_button"))) {
  AssetFactory::enableInput(*art_);
  if (const auto bg = container_->getChildByName("bg")) bg->setVisible(false);
  addChild(art_);
  closeButton_->setPosition(CLOSE_X, CLOSE_Y);
  addChild(closeButton_);
}

void ColorConsole::init() {
  // Subscribed here and not in the constructor, because rt::self needs an object that is already
  // held.
  closeButton_->pressed.addOnce(rt::self(this), &ColorConsole::onClosePressed);
}

void ColorConsole::populateConsole(const std::vector<std::shared_ptr<ColorConsoleItem>>& items) {
  items_ = items;
  const auto self = rt::self(this);
  for (const auto& item : items) {
    container_->addChild(item);
    item->itemClicked.addOnce(self, &ColorConsole::onItemClicked);
  }
}

void ColorConsole::onItemClicked(std::uint32_t tint, std::optional<std::string> id) {
  itemClicked.dispatch(tint, std::move(id));
}

void ColorConsole::onClosePressed() {
  consoleClosed.dispatch();
}
