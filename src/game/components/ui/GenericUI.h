#pragma once

#include <map>
#include <memory>
#include <string>

#include "mobile/ui/buttons/GenericButton.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/Singleton.h"
#include "runtime/signal/Signal.h"

class SettingsWindow;

// The registry of the twelve shared buttons, lent to every screen. Promises:
// - one instance for the run, reached by getInstance(); the first call makes every button, hidden,
//   and subscribes the registry's own listeners first, so they run before any screen's;
// - a button keeps its position, scale, layer and listeners until somebody changes them;
//   hideUI only hides;
// - `resumed` exists from the first getInstance() on and fires once per close of the settings
//   window by its close control; `exitClicked` once per exit by its exit control.
class GenericUI : public rt::Container, public rt::TwoStep {
 public:
  static constexpr const char* PLAY_BUTTON = "buttons.play_button";
  static constexpr const char* NEXT_BUTTON = "buttons.next_button";
  static constexpr const char* CHECK_BUTTON = "buttons.check_button";
  static constexpr const char* REPLAY_BUTTON = "buttons.replay_button";
  static constexpr const char* GALLERY_BUTTON = "buttons.gallery_button";
  static constexpr const char* CREDITS_BUTTON = "buttons.credits_button";
  static constexpr const char* FOR_PARENTS_BUTTON = "buttons.for_parents_button";
  static constexpr const char* SETTINGS_BUTTON = "buttons.settings_button";
  static constexpr const char* MORE_GAMES_BUTTON = "buttons.more_games_button";
  static constexpr const char* THUMBS_BUTTON = "buttons.thumbs_button";
  static constexpr const char* RATE_APP_BUTTON = "buttons.rate_app_button";
  static constexpr const char* CAMERA_ROLL_BUTTON = "buttons.camera_roll_button";

  // Where the popup windows fly in from, in design units. Settings comes from its button's
  // corner, this far in from the right edge and the top, on the default curve; credits and for
  // parents come from the left at POPUP_FLY_IN_Y × the interface scale, on the elastic curve.
  static constexpr double SETTINGS_FLY_IN_CORNER = 40;
  static constexpr double SETTINGS_FLY_IN_PERIOD = 0;
  static constexpr double CREDITS_FLY_IN_X = 50;
  static constexpr double FOR_PARENTS_FLY_IN_X = 190;
  static constexpr double POPUP_FLY_IN_Y = 50;
  static constexpr double POPUP_ELASTIC_PERIOD = 12;
  // The for-parents window's top; it is centred across.
  static constexpr double FOR_PARENTS_Y = 159;

  explicit GenericUI(rt::SingletonKey);
  static std::shared_ptr<GenericUI> getInstance();

  const char* className() const override { return "GenericUI"; }

  // Null for a key that is not registered.
  std::shared_ptr<GenericButton> getButton(const std::string& key) const;
  // Design units of the layer that holds it; fractions are cut toward zero.
  void setButtonPos(const std::string& key, double x, double y);
  // On top of the layer, the ui layer when none is named; a button is in one layer at a time.
  void showButton(const std::string& key, const std::string& layer = "");
  // Hidden; it stays in its layer.
  void hideButton(const std::string& key);
  // Every button hidden where it is, then input on for every layer.
  void hideUI();
  // Placed, the listener subscribed once when there is one, then shown.
  void enableButton(const std::string& key, rt::Signal<>::Function listener,
                    const std::string& layer, double x, double y);
  template <class T, class U>
  void enableButton(const std::string& key, const std::shared_ptr<T>& owner, void (U::*listener)(),
                    const std::string& layer, double x, double y) {
    if (const auto button = getButton(key)) button->pressed.addOnce(owner, listener);
    enableButton(key, rt::Signal<>::Function{}, layer, x, y);
  }
  void showSettingsWindow();
  // The settings button in the top right corner of the ui layer.
  void showSettingsButton();
  // The settings button, and the thumbnail button with a new thumbnail at that scale in the top
  // left corner, on the ui layer.
  void showCornerButtons(double thumbsScale);

  // Input off and on for the whole ui layer.
  static void disableButtons();
  static void enableButtons();

  static inline std::unique_ptr<rt::Signal<>> resumed;
  rt::Signal<> exitClicked;
  // The very `pressed` signals of the next and replay buttons.
  rt::Signal<>* nextBtnPressed = nullptr;
  rt::Signal<>* replaybtnPressed = nullptr;

 private:
  friend class rt::Singleton<GenericUI>;
  static void resetClassState();
  void init() override;
  template <class T>
  std::shared_ptr<T> registerButton(const std::string& key, std::shared_ptr<T> button);
  std::shared_ptr<GenericButton> registerPlainButton(const std::string& key,
                                                     const std::string& pictureKey);
  void onCreditsPressed();
  void onForParentsPressed();
  void onRatePressed();
  void onMoreAppsPressed();
  void onSettingsClosed();
  void onSettingsExitClicked();

  std::map<std::string, std::shared_ptr<GenericButton>> buttonsDict;
  std::shared_ptr<SettingsWindow> _settingsWindow;
};
