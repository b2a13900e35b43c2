#pragma once

#include <memory>

#include "levels/GenericMinigameLevel.h"
#include "levels/minigames/ponyminigame/PonyTempo.h"
#include "runtime/display/Clip.h"

class BreakingHorseshoeAnimation;
class Curtain;
class Hammer;
class HorseshoeAssemblyLine;
class HorseshoeItem;
class HorseshoePool;
class Pony;

// The pony game: a machine pushes horseshoes, and now and then a cupcake, onto a belt; a tap on a
// shoe right of x 442 hammers it one stage on for a point; an unfinished shoe that leaves the
// screen is a miss, a struck cupcake makes the pony sad. Every 8 s of play the belt runs faster
// and the machine blinks faster. Promises:
// - each run builds a fresh scene and resetLevel drops it, doing nothing when none is built;
// - a strike that lands after its shoe left the screen only makes the pony look down, even when
//   the same pooled shoe is on the belt again;
// - the hint hand points at the leading shoe in the first run only.
class PonyMinigame : public GenericMinigameLevel {
 public:
  static constexpr double LEVELUP_TIME = PonyTempo::LEVEL_UP_PERIOD;
  static constexpr double TAP_LINE = 442;
  static constexpr double SPAWN_LINE = 430;

  using GenericMinigameLevel::GenericMinigameLevel;

  const char* className() const override { return "PonyMinigame"; }

  void initLevel() override;
  void resetLevel() override;

  // The scene, for the game's tests and bots; none between runs.
  const std::shared_ptr<HorseshoePool>& getPool() const { return pool; }
  const std::shared_ptr<Hammer>& getHammer() const { return hammer; }
  const std::shared_ptr<Pony>& getPony() const { return pony; }
  const std::shared_ptr<Curtain>& getCurtain() const { return curtain; }
  const std::shared_ptr<HorseshoeAssemblyLine>& getMachine() const { return machine; }
  const std::shared_ptr<BreakingHorseshoeAnimation>& getBreaking() const { return breaking; }
  bool isHintShowing() const { return hintShowing; }
  std::shared_ptr<rt::DisplayObject> getPointerForTests() const;

 protected:
  void updateGame(double time) override;

 private:
  double rightEdge() const;
  void onTap(std::shared_ptr<HorseshoeItem> item);
  void onHit();
  void onLoseHealth();
  void updateHint();
  void stopHint();

  std::shared_ptr<HorseshoeAssemblyLine> machine;
  std::shared_ptr<Pony> pony;
  std::shared_ptr<rt::Clip> container, mask;
  std::shared_ptr<Hammer> hammer;
  std::shared_ptr<Curtain> curtain;
  std::shared_ptr<BreakingHorseshoeAnimation> breaking;
  std::shared_ptr<HorseshoePool> pool;
  std::shared_ptr<HorseshoeItem> lastHorseshoe;
  std::shared_ptr<HorseshoeItem> currentItem;
  int currentItemSpawn = 0;
  std::weak_ptr<HorseshoeItem> currentShoe;
  double defCounter = LEVELUP_TIME;
  double levelupCounter = LEVELUP_TIME;
  bool levelStarted = false;
  bool levelResetting = false;
  bool hintShowing = false;
};
