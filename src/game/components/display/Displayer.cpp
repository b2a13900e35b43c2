/*
 * Keeps the game's stack of display layers and offers adding, clearing, scaling and input
 * switching by layer id. Each layer is held twice: in a map for lookups by id and in a list that
 * keeps the stacking order. addLayer fills both along with the child list, so the three agree.
 */
#include "components/display/Displayer.h"

#include <algorithm>

#include "data/AppData.h"
#include "mobile/utils/Resizer.h"

Displayer::Displayer(rt::SingletonKey) {
  // The order here is the drawing order, since each layer is added in front of the ones before it.
  for (const char* id :
       {BACKGROUND_LAYER, MINIGAME_LAYER, CHARACTER_LAYER, MENU_LAYER, BANDAGES_LAYER, TOOLS_LAYER,
        CONSOLE_LAYER, TUTORIAL_LAYER, UI_LAYER, POPUP_LAYER, CAMERA_LAYER})
    addLayer(id);
  // The tutorial layer starts deaf to the mouse, so that it does not block the layers behind it.
  setInput(*layers_.at(TUTORIAL_LAYER), false);
}

std::shared_ptr<Displayer> Displayer::getInstance() {
  return rt::Singleton<Displayer>::instance();
}

void Displayer::addLayer(const std::string& layerName) {
  auto layer = rt::make<rt::Container>();
  layer->setName(layerName);
  addChild(layer);
  layers_[layerName] = layer;
  order_.push_back(layer);
}

void Displayer::addChildToLayer(const std::shared_ptr<rt::DisplayObject>& obj,
                                const std::string& layerName) {
  const auto layer = getLayer(layerName);
  if (!layer) return;
  layer->addChild(obj);
  if (layerName == BACKGROUND_LAYER) Resizer::getInstance()->resizeContentLayer(*layer, stage());
}

std::shared_ptr<rt::Container> Displayer::getLayer(const std::string& layerName) const {
  const auto found = layers_.find(layerName);
  return found == layers_.end() ? nullptr : found->second;
}

void Displayer::clearDisplay() {
  for (const auto& [id, layer] : layers_)
    if (id != UI_LAYER) layer->removeChildren();
}

void Displayer::clearLayer(const std::string& layerName) {
  if (const auto layer = getLayer(layerName)) layer->removeChildren();
}

void Displayer::deactivateAllLayersExcept(const std::string& layerName) {
  for (const auto& [id, layer] : layers_)
    if (id != layerName) setInput(*layer, false);
}

void Displayer::activateAllLayers() {
  // This includes the tutorial layer, whose input the constructor switched off.
  for (const auto& layer : order_)
    setInput(*layer, true);
}

void Displayer::resize() {
  const auto data = AppData::getInstance();
  // The smaller factor keeps the proportions and fits both ways: 1.5 across and 1.2 down give 1.2.
  const double scale = std::min(data->appScaleX, data->appScaleY);
  for (const auto& layer : order_) {
    layer->setScale(scale);
    // The background keeps the position it has; the other layers return to the origin.
    if (layer->name() != BACKGROUND_LAYER) layer->setPosition(0, 0);
  }
}

void Displayer::setInput(rt::Container& layer, bool on) {
  layer.setMouseEnabled(on);
  layer.setMouseChildren(on);
}
