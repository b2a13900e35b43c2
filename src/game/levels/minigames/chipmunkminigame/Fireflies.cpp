/*
 * Places 24 firefly pictures, six for each light type, and makes one type glow at a time on
 * request. highlightFireflies turns the glows of a type on and leaves a delayed call to turn them
 * off after GLOW_TIME. That call is tied to this object, which is how holdSteps finds it to pause
 * and resume.
 */
#include "levels/minigames/chipmunkminigame/Fireflies.h"

#include "levels/minigames/chipmunkminigame/ChipmunkMinigame.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {

struct Place {
  double x, y;
  bool mirrored;
};
struct Group {
  const char* type;
  const char* art;
  Place places[6];
};
// Groups are found by type, so their order is free. Each needs all six places: a missing one would
// be zero-filled and put a bug at 0, 0.
const Group GROUPS[] = {
    {ChipmunkMinigame::YELLOW_LIGHT,
     "chipmunkgame.yellow_bug_view",
     {{929, 32, true},
      {454, 22, false},
      {930, 237, true},
      {452, 227, false},
      {963, 392, false},
      {418, 382, true}}},
    {ChipmunkMinigame::BLUE_LIGHT,
     "chipmunkgame.blue_bug_view",
     {{440, 53, false},
      {942, 63, true},
      {450, 173, true},
      {931, 183, false},
      {423, 186, false},
      {959, 196, true}}},
    {ChipmunkMinigame::PINK_LIGHT,
     "chipmunkgame.pink_bug_view",
     {{423, 93, false},
      {959, 103, true},
      {420, 252, false},
      {961, 262, true},
      {443, 292, true},
      {939, 302, false}}},
    {ChipmunkMinigame::PURPLE_LIGHT,
     "chipmunkgame.purple_bug_view",
     {{448, 117, false},
      {934, 127, true},
      {420, 323, false},
      {962, 333, true},
      {445, 361, false},
      {937, 371, true}}},
};

}  // namespace

Fireflies::Fireflies(rt::CreateKey) {
  // The pictures take no mouse events, so they cannot catch taps meant for the stones beneath
  // them.
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& group : GROUPS)
    for (const auto& place : group.places) {
      auto picture = AssetFactory::getAsset(group.art);
      picture->setPosition(place.x, place.y);
      // Negating the scale flips the picture and keeps its size: 0.8 becomes -0.8.
      if (place.mirrored) picture->setScaleX(-picture->scaleX());
      // The result is used unchecked here and in showGroup, so each art must have a child named
      // glow.
      picture->getChildByName("glow")->setVisible(false);
      addChild(picture);
      bugs.push_back({group.type, picture});
    }
}

void Fireflies::showGroup(const std::string& type, bool shown) {
  for (const auto& bug : bugs)
    if (bug.type == type) bug.picture->getChildByName("glow")->setVisible(shown);
}

void Fireflies::highlightFireflies(const std::string& type) {
  showGroup(type, true);
  const auto me = rt::self(this);
  // type is captured by value, since the caller's string may be gone when the call runs.
  rt::anim::delayedCall(GLOW_TIME, {me, [this, type] { showGroup(type, false); }});
}

void Fireflies::holdSteps(bool held) {
  if (held)
    rt::anim::pauseDelayedCallsOf(weak_from_this());
  else
    rt::anim::resumeDelayedCallsOf(weak_from_this());
}

int Fireflies::glowing(const std::string& type) const {
  int n = 0;
  for (const auto& bug : bugs)
    if (bug.type == type && bug.picture->getChildByName("glow")->visible()) ++n;
  return n;
}
