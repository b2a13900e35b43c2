#pragma once

#include <memory>
#include <string>

#include "components/GenericCharacterComponent.h"
#include "levels/minigames/bunnyminigame/BunnyTempo.h"
#include "runtime/signal/Signal.h"

// The bunny's carrot eating: the carrot comes to the mouth, three bites with their chewing
// sounds and crumbs, the last piece drops, and eatingFinished fires 7 × eatingDelay + 0.4 s after
// the start. Promises:
// - every part starts hidden; eatingDelay starts at 0.5 and each level-up takes 0.1 off it, down
//   to 0.1;
// - pause hides the mouth and the crumbs at once and holds the eating's pending steps where they
//   stand, and no one else's; resume lets them go on; the carrot's moves run on meanwhile.
class CarrotEatingComponent : public GenericCharacterComponent {
 public:
  using GenericCharacterComponent::GenericCharacterComponent;

  void startEating();
  void eatCrumbs(int step);
  void increaseSpeed();
  void pause() override;
  void resume() override;

  rt::Signal<> eatingFinished;
  double eatingDelay = BunnyTempo::EATING_STEP.start();

 protected:
  void init() override;

 private:
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
  void hideMouthAndCrumbs();
  void resetCarrots();
  void mouthEat(int n);
  void showCarrot(int n);
  void bite(int n);
  void dropLastPiece(double time);
  void onEatingEnd();
};
