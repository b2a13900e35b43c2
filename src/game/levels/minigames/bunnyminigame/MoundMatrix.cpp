/*
 * Builds the field of mounds and sorts them into two lists, free and in use. A carrot moves a
 * random mound from free to in use, and that mound's own signals move it back once the carrot has
 * been passed on to outside listeners. The mole picks only from mounds in use. areMoundsFull has
 * to change together with the free list.
 */
#include "levels/minigames/bunnyminigame/MoundMatrix.h"

#include <algorithm>
#include <cmath>

#include "runtime/lifetime/Self.h"

namespace {

struct Row {
  double scale;
  rt::Point points[4];
};
// Rows run from back to front: later children draw on top, so the larger, nearer rows come last.
constexpr Row ROWS[] = {
    {0.75, {{490, 276}, {623, 277}, {762, 274}, {899, 273}}},
    {0.85, {{469, 348}, {610, 350}, {764, 345}, {917, 344}}},
    {0.92, {{451, 421}, {605, 423}, {767, 419}, {939, 417}}},
    {1, {{428, 499}, {593, 506}, {772, 503}, {953, 499}}},
};

}  // namespace

MoundMatrix::MoundMatrix(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)) {
  for (const auto& row : ROWS)
    for (const auto& point : row.points) {
      auto mound = rt::create<EarthMound>(random_);
      mound->setPosition(point.x, point.y);
      mound->setScale(row.scale);
      addChild(mound);
      moundsVect.push_back(mound);
    }
  freeVect = moundsVect;
}

void MoundMatrix::init() {
  const auto me = rt::self(this);
  for (const auto& mound : moundsVect) {
    mound->moundClicked.add(me, &MoundMatrix::onMoundClicked);
    mound->carrotRemoved.add(me, &MoundMatrix::onCarrotRemoved);
  }
}

// count must be at least 1, since count - 1 wraps at zero; both callers return early on an empty
// list. With 16 mounds a random value of 0.5 gives 8, and 1.0 gives 16, which min brings back to
// 15.
std::size_t MoundMatrix::pick(std::size_t count) const {
  return std::min(count - 1,
                  static_cast<std::size_t>(std::floor(random_() * static_cast<double>(count))));
}

void MoundMatrix::addCarrotToMound(const std::shared_ptr<CarrotItem>& carrot) {
  if (freeVect.empty()) return;
  const auto index = pick(freeVect.size());
  const auto mound = freeVect[index];
  freeVect.erase(freeVect.begin() + static_cast<std::ptrdiff_t>(index));
  inUseVect.push_back(mound);
  areMoundsFull = freeVect.empty();
  // Cancels the scale inside the carrot's art: 0.5 inside gives 2 outside, a product of 1.
  carrot->setScale(1 / carrot->getInsideScale());
  mound->addCarrot(carrot);
}

void MoundMatrix::addMoleToMound(const std::shared_ptr<Mole>& mole) {
  if (inUseVect.empty()) return;
  const auto mound = inUseVect[pick(inUseVect.size())];
  mole->setScale(1 / mole->getInsideScale());
  mound->addMole(mole);
}

void MoundMatrix::freeMound(const std::shared_ptr<EarthMound>& mound) {
  const auto found = std::find(inUseVect.begin(), inUseVect.end(), mound);
  if (found != inUseVect.end()) inUseVect.erase(found);
  areMoundsFull = false;
  freeVect.push_back(mound);
}

void MoundMatrix::onMoundClicked(std::shared_ptr<CarrotItem> carrot,
                                 std::shared_ptr<EarthMound> mound) {
  // Listeners run while the mound still counts as in use, so a carrot they add cannot land in it.
  carrotPopped.dispatch(carrot);
  freeMound(mound);
}

void MoundMatrix::onCarrotRemoved(std::shared_ptr<CarrotItem> carrot,
                                  std::shared_ptr<EarthMound> mound) {
  carrotRemoved.dispatch(carrot);
  freeMound(mound);
}

std::shared_ptr<EarthMound> MoundMatrix::getFirstMound() {
  while (inUseVect.size() > iterator + 1) {
    if (!inUseVect[iterator]->hasMole()) return inUseVect[iterator];
    ++iterator;
  }
  return nullptr;
}

void MoundMatrix::increaseSpeed() {
  for (const auto& mound : moundsVect)
    mound->increaseSpeed();
}

void MoundMatrix::pause() {
  for (const auto& mound : inUseVect)
    mound->pause();
}

void MoundMatrix::resume() {
  for (const auto& mound : moundsVect)
    mound->resume();
}

// moundsVect is kept but both lists are emptied, so later carrots and moles meet the early
// returns.
void MoundMatrix::reset() {
  for (const auto& mound : moundsVect) {
    mound->moundClicked.removeAll();
    mound->carrotRemoved.removeAll();
  }
  areMoundsFull = false;
  inUseVect.clear();
  freeVect.clear();
}
