/*
 * Runs the puppy's reactions by switching its barking, blinking, tail and eating components on and
 * off. Eating silences the bark and tail until eatingFinished leads back to lookAlive. The disgust
 * face holds the components as well, with isDisgusted guarding against repeated calls.
 */
#include "levels/minigames/puppyminigame/Puppy.h"

#include <string>

#include "components/charactercomps/BarkingComponent.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/EatingComponent.h"
#include "components/charactercomps/TailWaggingComponent.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/lifetime/Self.h"

void Puppy::init() {
  eater = rt::create<EatingComponent>(character);
  barker = rt::create<BarkingComponent>(character);
  blinker = rt::create<BlinkingComponent>(character);
  tailWagger = rt::create<TailWaggingComponent>(character);
  disgust = requireChild(*character, "disgust", className());
  // The hotspot is hidden but still serves as the hit-test target that getHotspot hands out.
  requireChild(*character, "hotspot", className())->setVisible(false);
  disgust->setVisible(false);
  eater->eatingFinished.add(rt::self(this), &Puppy::onEatingFinished);
}

std::shared_ptr<rt::DisplayObject> Puppy::getHotspot() const {
  return character->getChildByName("hotspot");
}

void Puppy::bark() {
  barker->startBarking();
}

void Puppy::eat() {
  barker->pauseBarking();
  barker->disableBarking();
  tailWagger->pause();
  eater->startEating();
}

// Barking, wagging and blinking come back after a chew or a face.
void Puppy::lookAlive() {
  barker->enableBarking();
  tailWagger->resume();
  blinker->resume();
}

void Puppy::onEatingFinished() {
  lookAlive();
  eater->resume();
}

void Puppy::showDisgust() {
  // FoodPool reports rotten food over the puppy on each frame of the drag, so repeats must stop
  // here.
  if (isDisgusted) return;
  isDisgusted = true;
  const auto sfx = SoundBootstrap::sfx();
  if (!sfx->isPlaying(SoundBootstrap::SOUND_DISGUST)) sfx->play(SoundBootstrap::SOUND_DISGUST);
  disgust->setVisible(true);
  barker->pauseBarking();
  barker->disableBarking();
  blinker->pause();
  tailWagger->pause();
  eater->pauseEating();
}

void Puppy::hideDisgust() {
  // Releases also land here with no face showing. Without this return, letting go of an item
  // during a chew would bring barking and wagging back early.
  if (!isDisgusted) return;
  isDisgusted = false;
  disgust->setVisible(false);
  lookAlive();
}

void Puppy::pause() {
  // A chew that ends during the pause would otherwise call lookAlive and wake the puppy. Its end
  // may go unheard, because resume enables barking and restarts the tail itself.
  eater->eatingFinished.remove(this, &Puppy::onEatingFinished);
  barker->pauseBarking();
  tailWagger->pause();
  eater->pause();
  blinker->pause();
}

void Puppy::resume() {
  eater->eatingFinished.add(rt::self(this), &Puppy::onEatingFinished);
  barker->enableBarking();
  tailWagger->resume();
  eater->resume();
  blinker->resume();
}
