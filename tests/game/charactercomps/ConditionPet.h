#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../GameStageTest.h"
#include "LookClips.h"
#include "characters/GenericCharacter.h"
#include "components/charactercomps/ConditionComponent.h"
#include "runtime/lifetime/Self.h"

// A pet whose sick look the test builds from plain clips and whose components the test adds: it
// keeps them as a care pet does, records its quest reports and the bursts its components ask
// for, and forgets nothing a real pet would not.
class ConditionPet : public GenericCharacter {
 public:
  ConditionPet(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
      : GenericCharacter(key, std::move(view)) {}

  std::shared_ptr<rt::Clip> sick() const { return character; }

  template <class T, class... A>
  std::shared_ptr<T> add(const std::string& key, A&&... args) {
    auto component = rt::create<T>(character, std::forward<A>(args)...);
    registerComponent(key, component);
    if constexpr (std::is_base_of_v<ConditionComponent, T>) {
      component->showParticles.add(rt::self(this), &ConditionPet::onBurst);
    }
    return component;
  }

  std::vector<std::string> quests;
  std::vector<std::pair<double, double>> bursts;

 protected:
  void init() override { questsUpdated.add(rt::self(this), &ConditionPet::onQuest); }

 private:
  void onQuest(const std::string& quest) { quests.push_back(quest); }
  void onBurst(double x, double y) { bursts.emplace_back(x, y); }
};

// A round spot of the given radius, its registration point at its centre, at (x, y) in its
// parent.
inline std::shared_ptr<rt::Clip> roundSpot(const std::string& name, double x, double y, double r) {
  auto spot = namedClip(name);
  auto disc = std::make_shared<rt::Shape>();
  disc->addPath().circle(0, 0, r).fill = rt::Paint::solid(0xa0683c);
  spot->addChild(disc);
  spot->setPosition(x, y);
  return spot;
}

// A pet on a 2048 x 1536 stage, so one design unit is two stage pixels, with its sick look at
// stage (100, 50): a point of the look at (x, y) is the tool point ((100 + x) / 2, (50 + y) / 2).
class ConditionTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(2048, 1536);
    makePet();
  }
  void makePet() {
    pet = rt::create<ConditionPet>(namedClip("sick"));
    pet->setPosition(100, 50);
    host->stage()->addChild(pet);
  }
  std::shared_ptr<rt::Clip> look() const { return pet->sick(); }
  std::shared_ptr<rt::Clip> addSpot(const std::string& name, double x, double y, double r = 20) {
    auto spot = roundSpot(name, x, y, r);
    look()->addChild(spot);
    return spot;
  }
  std::shared_ptr<rt::Clip> addPart(const std::string& name) {
    auto clip = namedClip(name);
    look()->addChild(clip);
    return clip;
  }
  static rt::Point tool(double lookX, double lookY) {
    return {(100 + lookX) / 2, (50 + lookY) / 2};
  }
  // A tool's hotspot clip on the stage, a square of the given half size around the look point.
  std::shared_ptr<rt::Shape> hotspotAt(double lookX, double lookY, double half = 5) {
    auto hotspot = filledRect(-half, -half, 2 * half, 2 * half);
    hotspot->setPosition(100 + lookX, 50 + lookY);
    host->stage()->addChild(hotspot);
    return hotspot;
  }
  double now() const { return static_cast<double>(frame_) / 60; }
  void frames(long n) {
    host->runFrames(n);
    frame_ += n;
  }
  void waitFor(double seconds) {
    const double end = now() + seconds;
    while (now() < end - 1e-9)
      frames(1);
  }

  std::shared_ptr<ConditionPet> pet;
  long frame_ = 0;
};
