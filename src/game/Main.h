#pragma once

#include <memory>

#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

class AppData;
class MobileSplashScreen;
class MossmendGame;
class TickSignal;
namespace rt {
class Stage;
}

// The entry object, the first thing on the stage. Promises:
// - start-up runs in a fixed order: art at standard resolution, the saved record, the analytics
//   session with "User starts game", push, the 3 s splash, the game object (built when the
//   splash ends, after every sound is registered), then the tick;
// - the screen is measured once, at the first resize notice; later notices change nothing;
// - a device deactivation freezes tweens, stops the tick and silences both sound groups, and
//   the next activation gives each group back the mute state it had, with the tick's first
//   frame counted from the activation.
class Main : public rt::Container {
 public:
  explicit Main(rt::CreateKey) {}
  // Puts the entry object on the stage, as the root of the game's display, and starts the game.
  static std::shared_ptr<Main> create(rt::Stage& stage);

  const char* className() const override { return "Main"; }

  // Shows the advert service's more-apps page where there is one.
  static void loadMoreApps();

  const std::shared_ptr<MossmendGame>& getGame() const { return game; }
  const std::shared_ptr<TickSignal>& getTicker() const { return ticker; }

 private:
  static void initAdverts();
  void init();
  void startAnalytics();
  void registerPush();
  void resizeAndCenter();
  void onLoadHandler();
  void update(double dt);
  void onDeactivateDevice();
  void onActivateDevice();

  std::shared_ptr<AppData> config;
  std::shared_ptr<MobileSplashScreen> preloader;
  std::shared_ptr<rt::Container> gameLayer;
  std::shared_ptr<MossmendGame> game;
  std::shared_ptr<TickSignal> ticker;
  bool musicState = false;
  bool sfxState = false;
  rt::ListenerId resizeListener_;
};
