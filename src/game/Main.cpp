/*
 * Brings the game up in steps and pauses and resumes it with the device. create puts Main on the
 * stage and calls init, which shows the splash and builds the game without displaying it. The
 * first resize notice measures the screen. When the preloader reports that it is done, the game
 * takes the splash's place and a ticker starts to drive its updates.
 */
#include "Main.h"

#include <algorithm>
#include <cmath>

#include "MossmendGame.h"
#include "components/display/MobileSplashScreen.h"
#include "data/AppData.h"
#include "data/Blueprint_SD.h"
#include "data/SoundBootstrap.h"
#include "mobile/flurry/FlurryEvents.h"
#include "mobile/signals/TickSignal.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "mobile/utils/MoreApps.h"
#include "runtime/anim/Clock.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/lifetime/Self.h"
#include "runtime/services/AccountSettings.h"
#include "runtime/services/Advert.h"
#include "runtime/services/Analytics.h"
#include "runtime/services/Push.h"
#include "runtime/sound/SoundManager.h"

namespace {

constexpr const char* MUSIC_GROUP = SoundBootstrap::MUSIC_GROUP;
constexpr const char* SFX_GROUP = SoundBootstrap::SFX_GROUP;

rt::SoundGroup& group(const char* name) {
  return *rt::SoundManager::getInstance().group(name);
}

}  // namespace

std::shared_ptr<Main> Main::create(rt::Stage& stage) {
  // init asks DisplayUtils for the splash's asset, so the blueprint and the SD graphics are chosen
  // before it runs.
  AssetFactory::setBlueprint(Blueprint_SD::getInstance());
  AssetFactory::setGraphicsToSD();
  DisplayUtils::setGraphicsToSD();
  auto main = rt::create<Main>();
  // Main must be on the stage before init, which dereferences stage() at once.
  stage.addChild(main);
  main->init();
  initAdverts();
  return main;
}

void Main::initAdverts() {
  // On a system other than these two, adverts are left without an init call.
  const std::string os = rt::operatingSystemName();
  if (os == "android")
    rt::Advert::getInstance().init(rt::account::kAdvertAndroidAppId,
                                   rt::account::kAdvertAndroidSignature);
  else if (os == "ios")
    rt::Advert::getInstance().init(rt::account::kAdvertIosAppId, rt::account::kAdvertIosSignature);
}

// The stage already shows pixels one to one from the top left, so there is no scale mode to set.
void Main::init() {
  const auto self = rt::self(this);
  rt::Stage& stage = *this->stage();
  // The handle is kept so that resizeAndCenter can take this listener off again.
  resizeListener_ = stage.resized().add(self, [this] { resizeAndCenter(); });
  gameLayer = rt::make<rt::Container>();
  gameLayer->setName("gameLayer");
  addChild(gameLayer);
  config = AppData::getInstance();
  // The flag reads the other way round from its name: false means no start has been recorded yet,
  // and setting it to true closes this branch.
  if (!AppData::firstGame()) {
    AppData::setFirstGame(true);
    AppData::setGalleryVisited(-1);
  }
  startAnalytics();
  registerPush();
  preloader = MobileSplashScreen::create(DisplayUtils::getAsset("PreloaderGraphics"));
  gameLayer->addChild(preloader);
  // The game is made before the activation listeners are added, because both handlers call it
  // without a null check.
  game = MossmendGame::create();
  preloader->preloadCompleted.addOnce(self, &Main::onLoadHandler);
  stage.deactivated().add(self, &Main::onDeactivateDevice);
  stage.activated().add(self, &Main::onActivateDevice);
}

void Main::startAnalytics() {
  auto& analytics = rt::Analytics::getInstance();
  // A failed session start is logged and goes no further, so the game runs on without it.
  try {
    analytics.startSession(rt::account::kAnalyticsApiKey);
  } catch (const std::exception& e) {
    rt::log::debug(std::string("analytics session not started: ") + e.what());
  }
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::GAME_STARTED);
}

void Main::registerPush() {
  auto& push = rt::Push::getInstance();
  if (push.isSupported() && push.areNotificationsAvailable())
    push.init(rt::account::kPushAppId, rt::account::kPushSenderNumber, true);
  else
    rt::log::debug("push notifications are not available here");
}

// Handles one resize notice, since it removes its own listener first. The longer side is taken as
// the width whichever way the screen is reported: 768x1024 is measured as 1024 by 768.
void Main::resizeAndCenter() {
  rt::Stage& stage = *this->stage();
  stage.resized().remove(resizeListener_);
  const double w = std::max(stage.fullScreenWidth(), stage.fullScreenHeight());
  const double h = std::min(stage.fullScreenWidth(), stage.fullScreenHeight());
  config->measureScreen(w, h);
  // The corner buttons are sized by the whole screen's diagonal, bands included.
  DisplayUtils::computeRescaleFactors(w, h, stage.dpi(),
                                      std::hypot(stage.screenWidth(), stage.screenHeight()));
  DisplayUtils::determineHDScreen(rt::operatingSystemName());
  // The splash is gone once loading has finished, and the pointer is null from then on.
  if (preloader) preloader->resize();
}

void Main::onLoadHandler() {
  // removeChild needs the pointer, so it is let go only afterwards.
  gameLayer->removeChild(preloader);
  preloader.reset();
  // The sound setup is created before the game joins the stage and gets its first update.
  SoundBootstrap::getInstance();
  gameLayer->addChild(game);
  ticker = TickSignal::create(weak_from_this());
  ticker->add(rt::self(this), &Main::update);
  ticker->start();
}

void Main::update(double dt) {
  game->update(dt);
}

void Main::onDeactivateDevice() {
  rt::anim::setTimeScale(0);
  // There is no ticker until loading ends, and the device may be deactivated while the splash
  // still shows.
  if (ticker) ticker->stop();
  // The mute settings are read before both groups are silenced, so that onActivateDevice can bring
  // back what was set. Read afterwards, they would both be true and the sound would stay off.
  musicState = group(MUSIC_GROUP).muted();
  sfxState = group(SFX_GROUP).muted();
  group(MUSIC_GROUP).setMuted(true);
  group(SFX_GROUP).setMuted(true);
  game->deactivate();
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) {
    analytics.logEvent(FlurryEvents::GAME_EXIT);
    analytics.endSession();
  }
}

void Main::onActivateDevice() {
  game->activate();
  // A group that was already muted before the pause stays muted.
  group(MUSIC_GROUP).setMuted(musicState);
  group(SFX_GROUP).setMuted(sfxState);
  rt::anim::setTimeScale(1);
  if (ticker) ticker->start();
  auto& analytics = rt::Analytics::getInstance();
  if (analytics.isSupported()) analytics.logEvent(FlurryEvents::GAME_STARTED);
}

void Main::loadMoreApps() {
  MoreApps::loadMoreApps();
}
