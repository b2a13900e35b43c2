#include "states/levelstates/IntroComicState.h"

#include "components/display/Displayer.h"
#include "components/ui/GenericUI.h"

void IntroComicState::enter() {
  GenericUI::getInstance()->showSettingsButton();
}

void IntroComicState::exit() {
  Displayer::getInstance()->clearDisplay();
  GenericUI::getInstance()->hideUI();
}
