/*
 * Checks the set of shared buttons as a screen uses it: looking them up by key, enabling them with
 * a listener, moving them, hiding them and showing them again. Hiding leaves a button's settings
 * and its waiting listener alone, so a later show and tap still reach the screen. A button's
 * built-in reaction runs ahead of the listener a screen adds.
 */
#include <gtest/gtest.h>

#include "UiStageTest.h"
#include "mobile/ui/windows/SettingsWindow.h"

namespace {

class GenericUITest : public UiStageTest {};

TEST_F(GenericUITest, TwelveButtonsHiddenAndTheUnknownKeyHasNone) {
  const char* keys[] = {
      GenericUI::PLAY_BUTTON,        GenericUI::NEXT_BUTTON,     GenericUI::CHECK_BUTTON,
      GenericUI::REPLAY_BUTTON,      GenericUI::GALLERY_BUTTON,  GenericUI::CREDITS_BUTTON,
      GenericUI::FOR_PARENTS_BUTTON, GenericUI::SETTINGS_BUTTON, GenericUI::MORE_GAMES_BUTTON,
      GenericUI::THUMBS_BUTTON,      GenericUI::RATE_APP_BUTTON, GenericUI::CAMERA_ROLL_BUTTON};
  for (const char* key : keys) {
    const auto button = ui->getButton(key);
    ASSERT_NE(button, nullptr) << key;
    EXPECT_FALSE(button->visible()) << key;
    EXPECT_FALSE(button->isActive()) << key;
  }
  EXPECT_EQ(ui->getButton("buttons.no_such_button"), nullptr);
  // The addresses are compared, because these members have to point at the buttons' own signals: a
  // listener added through either way lands in the same place.
  EXPECT_EQ(ui->nextBtnPressed, &ui->getButton(GenericUI::NEXT_BUTTON)->pressed);
  EXPECT_EQ(ui->replaybtnPressed, &ui->getButton(GenericUI::REPLAY_BUTTON)->pressed);
  ASSERT_NE(GenericUI::resumed, nullptr);
}

TEST_F(GenericUITest, HideUIKeepsPositionScaleLayerAndListeners) {
  int reports = 0;
  const auto next = ui->getButton(GenericUI::NEXT_BUTTON);
  next->setScaleX(-1);
  // The fractions tell cutting from rounding down: -40.7 becomes -40 here, where a floor would
  // give -41.
  ui->enableButton(
      GenericUI::NEXT_BUTTON, [&] { ++reports; }, Displayer::MENU_LAYER, 200.9, -40.7);
  ui->hideUI();
  EXPECT_FALSE(next->visible());
  EXPECT_EQ(next->parent(), layer(Displayer::MENU_LAYER).get());
  EXPECT_DOUBLE_EQ(next->x(), 200);
  EXPECT_DOUBLE_EQ(next->y(), -40) << "cut toward zero";
  EXPECT_DOUBLE_EQ(next->scaleX(), -1);

  // The button is moved to a place the tap can reach. No listener is added again, so the report
  // can come only from the one given before hideUI.
  ui->setButtonPos(GenericUI::NEXT_BUTTON, 300, 300);
  ui->showButton(GenericUI::NEXT_BUTTON, Displayer::MENU_LAYER);
  EXPECT_DOUBLE_EQ(next->scaleX(), -1);
  host->tap({300, 300});
  host->wait(0.5);
  EXPECT_EQ(reports, 1) << "the one-shot listener survived hideUI";
}

TEST_F(GenericUITest, TheRegistryListenerRunsBeforeTheScreens) {
  bool windowWasOpen = false;
  const auto popup = layer(Displayer::POPUP_LAYER);
  // The window is looked up inside the listener, so the flag holds the state at the moment of the
  // report and not after the wait.
  ui->enableButton(
      GenericUI::SETTINGS_BUTTON, [&] { windowWasOpen = find<SettingsWindow>(*popup) != nullptr; },
      "", 900, 60);
  host->tap(centreOf(*ui->getButton(GenericUI::SETTINGS_BUTTON)));
  host->wait(0.5);
  EXPECT_TRUE(windowWasOpen);
}

}  // namespace
