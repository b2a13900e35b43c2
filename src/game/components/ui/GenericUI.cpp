/*
 * Builds the shared buttons once, keeps them in a map by key, and places, shows and hides them for
 * whichever screen is active. Creating the instance runs `init`, which fills the map and ties some
 * buttons to handlers here. Those handlers open windows on the popup layer and cut input to the
 * layers below, and `hideUI` turns input back on for all of them. Positions are computed from
 * `AppData::NEW_WIDTH`, so `measureScreen` has to run before the first `getInstance()`. The
 * settings window reports back through signals, which are passed on as `resumed` and
 * `exitClicked`.
 */
#include "components/ui/GenericUI.h"

#include <cmath>

#include "components/display/Displayer.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "mobile/ui/UIFactory.h"
#include "mobile/ui/buttons/CameraRollBtn.h"
#include "mobile/ui/buttons/CreditsBtn.h"
#include "mobile/ui/buttons/ForParentsBtn.h"
#include "mobile/ui/buttons/GalleryBtn.h"
#include "mobile/ui/buttons/MoreGamesBtn.h"
#include "mobile/ui/buttons/PlayBtn.h"
#include "mobile/ui/buttons/RateBtn.h"
#include "mobile/ui/buttons/SettingsBtn.h"
#include "mobile/ui/buttons/ThumbsBtn.h"
#include "mobile/ui/windows/CreditsWindow.h"
#include "mobile/ui/windows/ForParentsWindow.h"
#include "mobile/ui/windows/RateAppInfo.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "mobile/ui/windows/WindowMotion.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "mobile/utils/MoreApps.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double kCornerMargin = 10;

std::shared_ptr<Displayer> layers() {
  return Displayer::getInstance();
}

// Keeps presses from reaching the screen behind an open window.
void block() {
  layers()->deactivateAllLayersExcept(Displayer::POPUP_LAYER);
}

// Centred on the visible width by the window's measured size at scale 1.
rt::Point centre(const rt::DisplayObject& window) {
  // Rounded down to whole units: with a visible width of 960, a window 601 wide gives 480 − 300.5
  // = 179.5, so x is 179. The size is read at the moment of the call, so any scale must be set
  // beforehand.
  return {std::floor(AppData::NEW_WIDTH / 2 - window.width() / 2),
          std::floor(DESIGN_HEIGHT / 2 - window.height() / 2)};
}

}  // namespace

GenericUI::GenericUI(rt::SingletonKey) {}

std::shared_ptr<GenericUI> GenericUI::getInstance() {
  return rt::Singleton<GenericUI>::instance();
}

// `resumed` is static and would outlive the instance; `init` makes a new one for the next
// instance.
void GenericUI::resetClassState() {
  resumed.reset();
}

// Hands back the button under its own type, so `init` can chain the subscription to `pressed`.
// Registering a key again replaces the earlier button.
template <class T>
std::shared_ptr<T> GenericUI::registerButton(const std::string& key, std::shared_ptr<T> button) {
  button->isActive(false);
  buttonsDict[key] = button;
  return button;
}

std::shared_ptr<GenericButton> GenericUI::registerPlainButton(const std::string& key,
                                                              const std::string& pictureKey) {
  auto button = rt::create<GenericButton>(AssetFactory::getAsset(pictureKey));
  // With a visible width of 960 and a button 100 wide, x is 960 − 250 = 710. An unmeasured width
  // of 0 would give −250, off the screen.
  button->setPosition(std::trunc(AppData::NEW_WIDTH - 2.5 * button->width()),
                      std::trunc(DESIGN_HEIGHT - button->height() / 2));
  buttonsDict[key] = button;
  return button;
}

void GenericUI::init() {
  resumed = std::make_unique<rt::Signal<>>();
  const auto self = rt::self(this);

  registerButton(PLAY_BUTTON, rt::create<PlayBtn>());
  // Points into the button itself, so it stays valid only while the map keeps that button;
  // replacing the entry would leave it dangling.
  nextBtnPressed = &registerPlainButton(NEXT_BUTTON, "ui.next_button_view")->pressed;
  registerPlainButton(CHECK_BUTTON, "ui.check_button_view");
  replaybtnPressed = &registerPlainButton(REPLAY_BUTTON, "ui.replay_button_view")->pressed;
  registerButton(GALLERY_BUTTON, rt::create<GalleryBtn>());
  registerButton(CREDITS_BUTTON, rt::create<CreditsBtn>())
      ->pressed.add(self, &GenericUI::onCreditsPressed);
  registerButton(FOR_PARENTS_BUTTON, rt::create<ForParentsBtn>())
      ->pressed.add(self, &GenericUI::onForParentsPressed);
  registerButton(SETTINGS_BUTTON, rt::create<SettingsBtn>())
      ->pressed.add(self, &GenericUI::showSettingsWindow);
  registerButton(MORE_GAMES_BUTTON, rt::create<MoreGamesBtn>())
      ->pressed.add(self, &GenericUI::onMoreAppsPressed);
  registerButton(THUMBS_BUTTON, rt::create<ThumbsBtn>())
      ->pressed.add(self, &GenericUI::onMoreAppsPressed);
  registerButton(RATE_APP_BUTTON, rt::create<RateBtn>())
      ->pressed.add(self, &GenericUI::onRatePressed);
  registerButton(CAMERA_ROLL_BUTTON, rt::create<CameraRollBtn>());

  // Runs last, since it hides only what is already in the map.
  hideUI();
}

std::shared_ptr<GenericButton> GenericUI::getButton(const std::string& key) const {
  const auto it = buttonsDict.find(key);
  return it == buttonsDict.end() ? nullptr : it->second;
}

// Truncation goes toward zero on both sides, so 3.7 becomes 3 and −3.7 becomes −3. An unknown key
// is ignored.
void GenericUI::setButtonPos(const std::string& key, double x, double y) {
  if (const auto button = getButton(key)) button->setPosition(std::trunc(x), std::trunc(y));
}

void GenericUI::showButton(const std::string& key, const std::string& layer) {
  const auto button = getButton(key);
  if (!button) return;
  button->show();
  layers()->addChildToLayer(button, layer.empty() ? Displayer::UI_LAYER : layer);
}

void GenericUI::hideButton(const std::string& key) {
  if (const auto button = getButton(key)) button->hide();
}

void GenericUI::hideUI() {
  for (const auto& [key, button] : buttonsDict)
    button->hide();
  layers()->activateAllLayers();
}

// The listener goes after one press, so a screen that wants another press must enable the button
// again. An empty listener is skipped; the template overload relies on this, having already
// subscribed its own.
void GenericUI::enableButton(const std::string& key, rt::Signal<>::Function listener,
                             const std::string& layer, double x, double y) {
  setButtonPos(key, x, y);
  if (const auto button = getButton(key); button && listener)
    button->pressed.addOnce(std::move(listener));
  showButton(key, layer);
}

void GenericUI::showSettingsButton() {
  const auto settings = getButton(SETTINGS_BUTTON);
  // The position is that of the button's middle: at a visible width of 960, a button 60 wide and
  // high goes to x = 960 − 30 − 10 = 920 and y = 30 + 10 = 40.
  setButtonPos(SETTINGS_BUTTON, AppData::NEW_WIDTH - settings->width() / 2 - kCornerMargin,
               settings->height() / 2 + kCornerMargin);
  showButton(SETTINGS_BUTTON, Displayer::UI_LAYER);
}

void GenericUI::showCornerButtons(double thumbsScale) {
  showSettingsButton();

  // The cast is unchecked and holds because `init` registers a `ThumbsBtn` under this key.
  const auto thumbs = std::static_pointer_cast<ThumbsBtn>(getButton(THUMBS_BUTTON));
  // Comes before the size is read below, so the margin fits the button as it is after this call.
  thumbs->onScreenEntered(thumbsScale);
  setButtonPos(THUMBS_BUTTON, thumbs->width() / 2 + kCornerMargin,
               thumbs->height() / 2 + kCornerMargin);
  showButton(THUMBS_BUTTON, Displayer::UI_LAYER);
}

// These are plain flags, not a count: one `enableButtons` undoes any number of these calls.
void GenericUI::disableButtons() {
  const auto ui = layers()->getLayer(Displayer::UI_LAYER);
  ui->setMouseEnabled(false);
  ui->setMouseChildren(false);
}

void GenericUI::enableButtons() {
  const auto ui = layers()->getLayer(Displayer::UI_LAYER);
  ui->setMouseEnabled(true);
  ui->setMouseChildren(true);
}

void GenericUI::showSettingsWindow() {
  const auto self = rt::self(this);
  _settingsWindow = UIFactory::getSettingsView();
  // Already subscribed after an exit, so each opening still gives one `resumed` at its close.
  _settingsWindow->closed.addOnce(self, &GenericUI::onSettingsClosed);
  // Set before `centre`, which measures the window as it is now.
  _settingsWindow->setScale(1);
  const auto place = centre(*_settingsWindow);
  _settingsWindow->setPosition(place.x, place.y);
  _settingsWindow->exitClicked.add(self, &GenericUI::onSettingsExitClicked);
  layers()->addChildToLayer(_settingsWindow, Displayer::POPUP_LAYER);
  block();
  WindowMotion::flyIn(_settingsWindow,
                      {AppData::NEW_WIDTH + DisplayUtils::LEFT_OFFSET - SETTINGS_FLY_IN_CORNER,
                       SETTINGS_FLY_IN_CORNER},
                      SETTINGS_FLY_IN_PERIOD);
}

void GenericUI::onCreditsPressed() {
  const auto window = UIFactory::getCreditsView();
  window->setScale(1);
  const auto place = centre(*window);
  window->setPosition(place.x, place.y);
  layers()->addChildToLayer(window, Displayer::POPUP_LAYER);
  WindowMotion::flyIn(window,
                      {CREDITS_FLY_IN_X - DisplayUtils::LEFT_OFFSET,
                       POPUP_FLY_IN_Y * DisplayUtils::INTERFACE_SCALE},
                      POPUP_ELASTIC_PERIOD);
  block();
}

void GenericUI::onForParentsPressed() {
  const auto window = ForParentsWindow::create();
  // Centred by the window's declared width rather than its measured one, so what it contains
  // cannot shift it.
  window->setPosition(std::floor(AppData::NEW_WIDTH / 2 - ForParentsWindow::SCREEN_WIDTH / 2),
                      FOR_PARENTS_Y);
  layers()->addChildToLayer(window, Displayer::POPUP_LAYER);
  WindowMotion::flyIn(window,
                      {FOR_PARENTS_FLY_IN_X - DisplayUtils::LEFT_OFFSET,
                       POPUP_FLY_IN_Y * DisplayUtils::INTERFACE_SCALE},
                      POPUP_ELASTIC_PERIOD);
  block();
}

// Unlike the other windows opened here, this one appears in place, with no flight.
void GenericUI::onRatePressed() {
  const auto window = RateAppInfo::create();
  const auto place = centre(*window);
  window->setPosition(place.x, place.y);
  layers()->addChildToLayer(window, Displayer::POPUP_LAYER);
  block();
}

void GenericUI::onMoreAppsPressed() {
  MoreApps::loadMoreApps();
}

// Only the settings window leads here; closing the credits, for-parents or rate window does not
// fire `resumed` from this class.
void GenericUI::onSettingsClosed() {
  resumed->dispatch();
}

// Passed on through the registry's own signal, so a screen can subscribe before any settings
// window has been opened.
void GenericUI::onSettingsExitClicked() {
  exitClicked.dispatch();
}
