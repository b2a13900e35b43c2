/*
 * Drives the pony's face: a sad overlay, a turning eye and blinking. makeSad shows the overlay and
 * holds the blinking until the delayed endSad undoes both. The eye's height and rotation are set
 * independently of each other.
 */
#include "levels/minigames/ponyminigame/Pony.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "components/charactercomps/HorseBlinkingComponent.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

void Pony::init() {
  sad = requireChild(*character, "sad", "Pony");
  eye = requireChild(*character, "eye", "Pony");
  const auto closed = requireChild(*character, "eyesClosed", "Pony");
  requireChild(*character, "eyelid", "Pony");
  sad->setVisible(false);
  closed->setVisible(false);
  blinker = rt::create<HorseBlinkingComponent>(character);
}

void Pony::makeSad() {
  sad->setVisible(true);
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_PONY_SAD);
  blinker->pauseBlinking();
  rt::anim::delayedCall(SAD_TIME, {rt::self(this), &Pony::endSad});
}

void Pony::endSad() {
  sad->setVisible(false);
  blinker->resumeBlinking();
}

bool Pony::isSad() const {
  return sad->visible();
}

void Pony::lookAtHammer(rt::Point hammer) {
  const double dx = hammer.x - x() - eye->x();
  const double dy = hammer.y - y() - eye->y();
  // A hammer level with the eye on its right gives 0 - 30 = -30, held at -15; one at 45 degrees
  // below gives 15 and passes unchanged.
  const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi - 30;
  eye->setRotation(std::clamp(degrees, -15.0, 30.0));
}

double Pony::eyeRotation() const {
  return eye->rotation();
}

// Moves relative to the current height, so each call needs one lookDown or the eye drifts.
void Pony::lookUp() {
  eye->setY(eye->y() - EYE_STEP);
}

void Pony::lookDown() {
  eye->setY(eye->y() + EYE_STEP);
}
