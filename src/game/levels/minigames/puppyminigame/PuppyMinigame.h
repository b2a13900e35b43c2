#pragma once

#include <memory>

#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/puppyminigame/PuppyTempo.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"

class Chef;
class FoodBowl;
class FoodItem;
class FoodPool;
class Puppy;
class TestCartoonStarsEffect;

namespace rt {
class ParticleRenderer;
}

// The puppy game: the chef shakes the gliding bowls, food falls, and good food dragged to the
// puppy scores 2, a bonus 7; good food that reaches the floor is a miss. Every 10 s of play the
// bowls glide and new food falls faster. Promises:
// - each run builds a fresh scene and resetLevel drops it, doing nothing when none is built;
// - the hint hand drags from the first good item to the puppy in the first run only: any pause
//   or eaten item ends it for good, and a hinted item that splats while it shows hands it on.
class PuppyMinigame : public GenericMinigameLevel {
 public:
  static constexpr double LEVELUP_TIME = PuppyTempo::LEVEL_UP_PERIOD;
  static constexpr double BURST_X = 680;
  static constexpr double BURST_Y = 500;
  static constexpr rt::Point HINT_END = {715, 570};

  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "PuppyMinigame"; }

  void initLevel() override;
  void resetLevel() override;
  void pause() override;
  void resume() override;

  // The scene, for the game's tests and bots; none between runs.
  const std::shared_ptr<FoodPool>& getPool() const { return pool; }
  const std::shared_ptr<Chef>& getChef() const { return chef; }
  const std::shared_ptr<Puppy>& getPuppy() const { return puppy; }
  const std::shared_ptr<FoodBowl>& getHotdogBowl() const { return hotdogBowl; }
  const std::shared_ptr<FoodBowl>& getBurgerBowl() const { return burgerBowl; }
  double getLevelupCounter() const { return levelupCounter; }
  bool isHintShowing() const { return tutorialShowing; }

 protected:
  void updateGame(double time) override;

 private:
  double hotdogLeftLimit() const;
  double burgerRightLimit() const;
  void levelUp();
  void generateFood(std::string id, rt::Point coords);
  void onFoodEaten(int value, bool bonus);
  void onFoodDestroyed(std::shared_ptr<FoodItem> item);
  void onFoodRotten(bool overPuppy);
  void onEmitterComplete();
  void stopHint();

  std::shared_ptr<Chef> chef;
  std::shared_ptr<FoodBowl> hotdogBowl, burgerBowl;
  std::shared_ptr<FoodPool> pool;
  std::shared_ptr<Puppy> puppy;
  std::shared_ptr<rt::Container> splatContainer;
  std::shared_ptr<rt::ParticleRenderer> renderer;
  std::shared_ptr<TestCartoonStarsEffect> stars;
  bool levelStarted = false;
  bool levelResetting = false;
  double levelupCounter = LEVELUP_TIME;
  std::weak_ptr<FoodItem> currentFood;
  int currentFoodSpawn = 0;
  bool tutorialShowing = false;
};
