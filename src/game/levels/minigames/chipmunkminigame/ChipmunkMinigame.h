#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/chipmunkminigame/ChipmunkTempo.h"
#include "runtime/display/Geometry.h"

class Chipmunk;
class Fireflies;
class LightButtons;
class LightRoads;
class Lights;
class StoneButton;
class TrailCartoonStarsEffect;

namespace rt {
class ParticleRenderer;
}

// The chipmunk game: roads fill with light at random, a full road lights its stone, and a tap on
// a lit stone scores 2 and makes the chipmunk dance under the disco lights; a stone that goes out
// costs a life and freezes the game for 2 s with every light out. Every 10 s of play the roads
// fill sooner and faster and the stones stay lit for less time. Promises:
// - each run builds a fresh scene and resetLevel drops it, doing nothing when none is built;
// - pause holds the scene's own pending steps (fills, lighting and flicker, the end of a freeze,
//   dance poses, glow ends) and the sway, and resume lets go of exactly those: nothing else of
//   the program is held, and nothing of a dropped scene ever runs again;
// - the hint hand points at the newest lit stone in the first run only.
class ChipmunkMinigame : public GenericMinigameLevel {
 public:
  static constexpr const char* PINK_LIGHT = "light.pink";
  static constexpr const char* YELLOW_LIGHT = "light.yellow";
  static constexpr const char* PURPLE_LIGHT = "light.purple";
  static constexpr const char* BLUE_LIGHT = "light.blue";
  static constexpr double defCounter = ChipmunkTempo::LEVEL_UP_PERIOD;
  static constexpr double FREEZE_TIME = 2;
  static constexpr int TAP_POINTS = 2;

  struct Colour {
    const char* type;
    const char* road;
    rt::Point roadAt;
    const char* stone;
    rt::Point stoneAt;
    const char* dance;
    std::uint32_t star1, star2;
  };
  // Pink, yellow, purple, blue: the order of the roads, stones and star trails.
  static const std::vector<Colour>& colours();

  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "ChipmunkMinigame"; }

  void initLevel() override;
  void resetLevel() override;
  void pause() override;
  void resume() override;

  // The scene, for the game's tests and bots; none between runs.
  const std::shared_ptr<LightRoads>& getRoads() const { return roads; }
  const std::shared_ptr<LightButtons>& getStones() const { return stones; }
  const std::shared_ptr<Chipmunk>& getChipmunk() const { return chipmunk; }
  const std::shared_ptr<Fireflies>& getFireflies() const { return fireflies; }
  const std::shared_ptr<Lights>& getLights() const { return lights; }
  bool isStopped() const { return stopped; }
  double getLevelupCounter() const { return levelupCounter; }
  bool isHintShowing() const;

 protected:
  void updateGame(double time) override;

 private:
  void onRoadCompleted(std::string kind);
  void onStoneClicked(std::string kind);
  void onStoneDisabled(std::string type);
  void onDanceFinished();
  void play();
  void holdSteps(bool held);
  void stopHint();

  std::shared_ptr<LightRoads> roads;
  std::shared_ptr<LightButtons> stones;
  std::shared_ptr<Chipmunk> chipmunk;
  std::shared_ptr<Fireflies> fireflies;
  std::shared_ptr<Lights> lights;
  std::shared_ptr<rt::ParticleRenderer> renderer;
  std::vector<std::shared_ptr<TrailCartoonStarsEffect>> trails;
  bool stopped = false;
  double levelupCounter = defCounter;
  std::weak_ptr<StoneButton> currentBtn;
  bool levelStarted = false;
  bool levelResetting = false;
};
