/*
 * Gives each colour of the shared table a stone and passes the stones' signals on as its own, so a
 * listener connects once instead of to every stone. Speed, stop and hold calls fan out to all
 * stones, while highlightButton picks one by type.
 */
#include "levels/minigames/chipmunkminigame/LightButtons.h"

#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/lifetime/Self.h"

LightButtons::LightButtons(rt::CreateKey) {
  for (const auto& colour : ChipmunkMinigame::colours()) {
    auto stone = rt::create<StoneButton>(AssetFactory::getAsset(colour.stone), colour.type);
    stone->setPosition(colour.stoneAt.x, colour.stoneAt.y);
    addChild(stone);
    buttons.push_back(stone);
  }
}

void LightButtons::init() {
  const auto me = rt::self(this);
  for (const auto& stone : buttons) {
    stone->stoneClicked.add(me, &LightButtons::onClicked);
    stone->stoneDisabled.add(me, &LightButtons::onDisabled);
  }
}

std::shared_ptr<StoneButton> LightButtons::button(const std::string& type) const {
  for (const auto& stone : buttons)
    if (stone->type == type) return stone;
  return nullptr;
}

// A type with no stone is ignored, since button then returns null.
void LightButtons::highlightButton(const std::string& type) {
  if (const auto stone = button(type)) stone->showHighlight();
}

void LightButtons::increaseSpeed() {
  for (const auto& stone : buttons)
    stone->increaseSpeed();
}

// hideLight ends the pending steps without a stoneDisabled, so stopping does not look like a stone
// going out; hold then makes showHighlight return early until resume.
void LightButtons::stop() {
  for (const auto& stone : buttons) {
    stone->hideLight();
    stone->hold();
  }
}

void LightButtons::resume() {
  for (const auto& stone : buttons)
    stone->resume();
}

void LightButtons::holdSteps(bool held) {
  for (const auto& stone : buttons)
    stone->holdSteps(held);
}

// Clears every listener of the stones, including the links made in init, so taps no longer reach
// this object's signals.
void LightButtons::reset() {
  for (const auto& stone : buttons) {
    stone->stoneClicked.removeAll();
    stone->stoneDisabled.removeAll();
  }
}
