#pragma once

#include <memory>

#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/bunnyminigame/BunnyTempo.h"

class AngledCartoonStarsEffect;
class Bunny;
class CarrotCart;
class CarrotItem;
class CarrotPool;
class EarthCrumblesEffect;
class EarthMound;
class Mole;
class MoundMatrix;

namespace rt {
class ParticleRenderer;
}

// The bunny game: carrots rise out of sixteen mounds; a tap pulls one, it follows the finger,
// and a carrot brought onto the cart scores 1. The bunny eats the carrots from the cart; when it
// finds the cart empty a warning blinks, and when its countdown runs out a life is lost. A mole
// now and then takes a carrot back. Every 10 s the game speeds up. Promises:
// - each run builds a fresh scene and resetLevel drops it, doing nothing when none is built;
// - at most one carrot is carried; a pause leaves it lying, and a carrot left lying never counts;
// - no life is lost before the bunny has eaten a first carrot, and at most one per emptying;
// - pause holds the scene's own pending steps (the mounds' lifetimes, the mole, the warning, the
//   eating) and resume lets go of exactly those;
// - the tap and drag hints show in the first run only.
class BunnyMinigame : public GenericMinigameLevel {
 public:
  static constexpr double PULL_VOLUME = 0.6;
  static constexpr double STARS_VOLUME = 2;

  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "BunnyMinigame"; }

  void initLevel() override;
  void update(double time) override;
  void resetLevel() override;
  void pause() override;
  void resume() override;
  double getCarrotCounter();
  double getMoleCounter();

  // The scene, for the game's tests and bots; none between runs.
  const std::shared_ptr<Bunny>& getBunny() const { return bunny; }
  const std::shared_ptr<MoundMatrix>& getField() const { return moundMatrix; }
  const std::shared_ptr<CarrotCart>& getCart() const { return cart; }
  const std::shared_ptr<CarrotItem>& getCurrentCarrot() const { return currentCarrot; }
  double getLevelupCounter() const { return levelupCounter; }
  bool isHintShowing() const;

 protected:
  void updateGame(double time) override;

 private:
  void onFoodRequest();
  void onCarrotPop(std::shared_ptr<CarrotItem> carrot);
  void onCarrotRemove(std::shared_ptr<CarrotItem> carrot);
  void onCountdownFinished();
  void dropCarried();
  void intoCart();
  void levelUp();
  void updateHint();
  void stopHint();

  std::shared_ptr<Bunny> bunny;
  std::shared_ptr<MoundMatrix> moundMatrix;
  std::shared_ptr<CarrotCart> cart;
  std::shared_ptr<CarrotPool> carrotPool;
  std::shared_ptr<Mole> mole;
  std::shared_ptr<CarrotItem> currentCarrot;
  std::weak_ptr<EarthMound> currentMound;
  std::shared_ptr<rt::ParticleRenderer> starRenderer, crumbRenderer;
  std::shared_ptr<AngledCartoonStarsEffect> stars;
  std::shared_ptr<EarthCrumblesEffect> crumbs;
  double levelupCounter = BunnyTempo::LEVEL_UP_PERIOD;
  double carrotCounter = 0;
  double moleCounter = 0;
  double baseCarrotGeneration = BunnyTempo::CARROT_INTERVAL_BASE.start();
  double offsetCarrotGeneration = BunnyTempo::CARROT_INTERVAL_SPREAD.start();
  double baseMoleCounter = BunnyTempo::MOLE_INTERVAL_BASE.start();
  double offsetMoleCounter = BunnyTempo::MOLE_INTERVAL_SPREAD.start();
  bool levelStarted = false;
  bool levelResetting = false;
};
