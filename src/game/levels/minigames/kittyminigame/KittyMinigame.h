#pragma once

#include <memory>
#include <vector>

#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/kittyminigame/KittyTempo.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Geometry.h"

class BalloonDebris;
class BalloonItem;
class BalloonPool;
class Kitty;
class KittyCushion;
class TestCartoonStarsEffect;

namespace rt {
class Container;
class ParticleRenderer;
}  // namespace rt

// The kitty game: a tap on a cushion makes the cat jump there and pop the sinking balloons it
// touches; red, pink and purple score 1, the bonus 5 with stars, and a bomb burns the cat and
// costs a life. Balloons nobody pops cost nothing. Every 10 s of play they come more often and
// sink faster. Promises:
// - each run builds a fresh scene and resetLevel drops it, doing nothing when none is built;
// - the wheels turn 60° a second, whatever the display's frame rate;
// - the hint hand points above the cushion under the oldest non-bomb balloon still high enough,
//   in the first run only: any pause or popped balloon other than a bomb ends it for good.
class KittyMinigame : public GenericMinigameLevel {
 public:
  static constexpr const char* TYPE_RED = "type.ballon_red";
  static constexpr const char* TYPE_PINK = "type.ballon_pink";
  static constexpr const char* TYPE_PURPLE = "type.ballon_purple";
  static constexpr const char* TYPE_BONUS = "type.ballon_bonus";
  static constexpr const char* TYPE_BOMB = "type.balloon_bomb";
  static constexpr double GENERATION_DELAY = 1;
  static constexpr double WHEEL_SPEED = 60;
  // The hint's fingertip rests this far above a cushion's centre, on the cushion.
  static constexpr double HINT_LIFT = 10;
  static constexpr double DEBRIS_DELAY = 0.25;

  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "KittyMinigame"; }

  void initLevel() override;
  void resetLevel() override;
  void pause() override;
  void resume() override;

  // The scene, for the game's tests and bots; none between runs.
  const std::shared_ptr<BalloonPool>& getPool() const { return pool; }
  const std::shared_ptr<Kitty>& getKitty() const { return kitty; }
  const std::vector<std::shared_ptr<KittyCushion>>& getCushions() const { return cushions; }
  const std::shared_ptr<BalloonDebris>& getDebris() const { return debris; }
  const std::vector<std::shared_ptr<rt::Clip>>& getWheels() const { return wheels; }
  double getLevelupCounter() const { return levelupCounter; }
  bool isHintShowing() const;

 protected:
  void updateGame(double time) override;

 private:
  void startGeneration();
  void onCushionPressed(double x, double y);
  void onBalloonPopped(int value, int column, std::string kind);
  void onEmitterComplete();
  void updateHint();
  void stopHint();

  std::vector<std::shared_ptr<rt::Clip>> wheels;
  std::vector<std::shared_ptr<KittyCushion>> cushions;
  std::shared_ptr<BalloonDebris> debris;
  std::shared_ptr<rt::Container> balloons;
  std::shared_ptr<rt::ParticleRenderer> renderer;
  std::shared_ptr<TestCartoonStarsEffect> stars;
  std::shared_ptr<Kitty> kitty;
  std::shared_ptr<BalloonPool> pool;
  std::vector<rt::Point> cushionPointsVect, balloonOriginVect, balloonEndVect;
  bool levelStarted = false;
  bool levelResetting = false;
  double levelupCounter = KittyTempo::LEVEL_UP_PERIOD;
  std::weak_ptr<BalloonItem> currentBalloon;
  int currentBalloonSpawn = 0;
};
