#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/GenericCharacter.h"
#include "runtime/signal/Signal.h"

class BlinkingComponent;

// The dancer of the chipmunk game: it blinks, and dances one dance per tap, queued. Promises:
// - made through rt::create(view); every dance group and pose starts hidden;
// - a dance shows its poses one after another for their times, then idle; queued dances follow
//   at once, and danceFinished fires when the queue runs empty;
// - stop ends the dancing at once and empties the queue; holdSteps holds the pending pose.
class Chipmunk : public GenericCharacter {
 public:
  static constexpr const char* VIEW = "chipmunkgame.chipmunk_minigame_view";

  using GenericCharacter::GenericCharacter;

  const char* className() const override { return "Chipmunk"; }

  void update(double) override {}
  void dance(const std::string& type);
  void stop();
  void holdSteps(bool held);
  bool isDancing() const { return dancing; }
  // The pose that shows now, as its group and index; none while idle.
  std::pair<std::string, int> currentPose() const;

  std::vector<std::string> danceQueue;
  rt::Signal<> danceFinished;

 protected:
  void init() override;

 private:
  void step();
  void endDance();

  struct Dance {
    std::shared_ptr<rt::Container> group;
    std::vector<std::shared_ptr<rt::DisplayObject>> poses;
    std::vector<double> timings;
  };
  std::shared_ptr<BlinkingComponent> blinker;
  std::map<std::string, std::string> groupOfType;
  std::map<std::string, Dance> dances;
  std::shared_ptr<rt::DisplayObject> idle;
  bool dancing = false;
  int cursor = 0;
};
