#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/minigames/chipmunkminigame/ChipmunkTempo.h"
#include "levels/minigames/chipmunkminigame/Road.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The four light roads and the schedule that fills them: at random moments an idle road, picked
// with equal chance, starts filling. Promises:
// - a full road stays lit and in use until it is reset by its type;
// - pause darkens every road and makes them all idle; holdSteps holds the fills under way.
class LightRoads : public rt::Container, public rt::TwoStep {
 public:
  LightRoads(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "LightRoads"; }

  void update(double time);
  void resetRoad(const std::string& type);
  void increaseSpeed();
  void pause();
  void resume() {}
  void reset();
  void holdSteps(bool held);

  const std::vector<std::shared_ptr<Road>>& getRoads() const { return roads; }
  std::size_t idleCount() const { return idleVect.size(); }
  double getCountdown() const { return countdown; }
  double scheduleTime() const { return baseDuration; }
  double scheduleSpread() const { return offsetDuration; }

  rt::Signal<std::string> roadCompleted;

 private:
  void init() override;
  void onRoadCompleted(std::string type);
  double draw();

  std::function<double()> random_;
  std::vector<std::shared_ptr<Road>> roads;
  std::vector<std::shared_ptr<Road>> idleVect;
  std::vector<std::shared_ptr<Road>> inUseVect;
  double baseDuration = ChipmunkTempo::SCHEDULER_BASE.start();
  double offsetDuration = ChipmunkTempo::SCHEDULER_SPREAD.start();
  double countdown = 0;
};
