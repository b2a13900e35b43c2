/*
 * Keeps each road in one of two lists, idle or in use, and moves it between them. update counts
 * down to the next fill and lights a random idle road; the road's own report is passed on as
 * roadCompleted, and resetRoad brings the road back to the idle list.
 */
#include "levels/minigames/chipmunkminigame/LightRoads.h"

#include <algorithm>
#include <cmath>

#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/lifetime/Self.h"

LightRoads::LightRoads(rt::CreateKey, std::function<double()> random) : random_(std::move(random)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& colour : ChipmunkMinigame::colours()) {
    auto road = rt::make<Road>(AssetFactory::getAsset(colour.road), colour.type, random_);
    road->setPosition(colour.roadAt.x, colour.roadAt.y);
    addChild(road);
    roads.push_back(road);
  }
  idleVect = roads;
  countdown = draw();
}

void LightRoads::init() {
  const auto me = rt::self(this);
  for (const auto& road : roads)
    road->completed.add(me, &LightRoads::onRoadCompleted);
}

double LightRoads::draw() {
  return baseDuration + random_() * offsetDuration;
}

void LightRoads::update(double time) {
  countdown -= time;
  if (countdown >= 0) return;
  // The new wait is drawn before the empty check, so a moment that finds no idle road is skipped
  // rather than retried on the next update.
  countdown = draw();
  if (idleVect.empty()) return;
  const auto count = idleVect.size();
  // With 4 idle roads a draw of 0.6 gives floor(2.4) = 2; the min keeps a draw of exactly 1 from
  // indexing past the end.
  const auto index = std::min(
      count - 1, static_cast<std::size_t>(std::floor(random_() * static_cast<double>(count))));
  const auto road = idleVect[index];
  idleVect.erase(idleVect.begin() + static_cast<std::ptrdiff_t>(index));
  inUseVect.push_back(road);
  road->showLight();
}

void LightRoads::onRoadCompleted(std::string type) {
  roadCompleted.dispatch(type);
}

// Does nothing for a road that is not in use. The pointer is copied first because erase
// invalidates the iterator.
void LightRoads::resetRoad(const std::string& type) {
  const auto found = std::find_if(inUseVect.begin(), inUseVect.end(),
                                  [&](const auto& road) { return road->type == type; });
  if (found == inUseVect.end()) return;
  const auto road = *found;
  inUseVect.erase(found);
  road->reset();
  idleVect.push_back(road);
}

void LightRoads::increaseSpeed() {
  for (const auto& road : roads)
    road->increaseSpeed();
  baseDuration = ChipmunkTempo::SCHEDULER_BASE.next(baseDuration);
  offsetDuration = ChipmunkTempo::SCHEDULER_SPREAD.next(offsetDuration);
}

void LightRoads::pause() {
  // Each call removes the front road, found by its own type, so the loop ends.
  while (!inUseVect.empty())
    resetRoad(inUseVect.front()->type);
}

void LightRoads::holdSteps(bool held) {
  for (const auto& road : roads)
    road->holdSteps(held);
}

void LightRoads::reset() {
  for (const auto& road : roads)
    road->completed.removeAll();
  idleVect.clear();
  inUseVect.clear();
}
