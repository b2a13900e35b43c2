#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/minigames/bunnyminigame/EarthMound.h"
#include "runtime/display/Container.h"
#include "runtime/display/Geometry.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The sixteen mounds, four by four, each row drawn over the rows behind it. Promises:
// - a carrot goes to a random free mound and the mole to a random mound in use; a full field
//   and an empty one skip their turns;
// - a mound is free again as soon as its carrot is pulled, sinks or is taken by the mole.
class MoundMatrix : public rt::Container, public rt::TwoStep {
 public:
  MoundMatrix(rt::CreateKey, std::function<double()> random);

  const char* className() const override { return "MoundMatrix"; }

  void addCarrotToMound(const std::shared_ptr<CarrotItem>& carrot);
  void addMoleToMound(const std::shared_ptr<Mole>& mole);
  std::shared_ptr<EarthMound> getFirstMound();
  void increaseSpeed();
  void pause();
  void resume();
  void reset();
  const std::vector<std::shared_ptr<EarthMound>>& mounds() const { return moundsVect; }
  const std::vector<std::shared_ptr<EarthMound>>& inUse() const { return inUseVect; }

  bool areMoundsFull = false;
  rt::Signal<std::shared_ptr<CarrotItem>> carrotPopped;
  rt::Signal<std::shared_ptr<CarrotItem>> carrotRemoved;

 private:
  void init() override;
  void onMoundClicked(std::shared_ptr<CarrotItem> carrot, std::shared_ptr<EarthMound> mound);
  void onCarrotRemoved(std::shared_ptr<CarrotItem> carrot, std::shared_ptr<EarthMound> mound);
  void freeMound(const std::shared_ptr<EarthMound>& mound);
  std::size_t pick(std::size_t count) const;

  std::function<double()> random_;
  std::vector<std::shared_ptr<EarthMound>> moundsVect;
  std::vector<std::shared_ptr<EarthMound>> inUseVect;
  std::vector<std::shared_ptr<EarthMound>> freeVect;
  std::size_t iterator = 0;
};
