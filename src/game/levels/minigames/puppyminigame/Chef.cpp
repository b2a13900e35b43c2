/*
 * Switches the chef between idle and reaching, with two random countdowns that run down in update.
 * When the reach countdown ends, the hands are swapped and a delayed call sets canInteract. The
 * owner must call endInteraction to return to idle, as no timer here ends a reach.
 */
#include "levels/minigames/puppyminigame/Chef.h"

#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double ARM_DELAY = 0.2;

}  // namespace

Chef::Chef(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)), view(AssetFactory::getAsset(VIEW)) {
  addChild(view);
  handAction = requireChild(*view, "handAction", "Chef");
  handIdle = requireChild(*view, "handIdle", "Chef");
  // Hidden from view but kept as a child, where getHotspot finds it for hit tests.
  requireChild(*view, "handAction/hotspot", "Chef")->setVisible(false);
}

void Chef::init() {
  flip();
  enterIdle();
}

std::shared_ptr<rt::DisplayObject> Chef::getHotspot() const {
  const auto hand = std::dynamic_pointer_cast<rt::Container>(handAction);
  return hand ? hand->getChildByName("hotspot") : nullptr;
}

void Chef::flip() {
  setScaleX(scaleX() * -1);
  // With the default settings a random value of 0.5 gives 0.5 + 0.5 * 3 = 2 s to the next turn.
  flipCounter = baseFlipSpeed + random_() * offsetFlipSpeed;
}

void Chef::enterIdle() {
  // A reach ended within its first 0.2 s still has armReach pending, which would set canInteract
  // on an idle chef.
  rt::anim::killDelayedCallsTo(this, &Chef::armReach);
  currentState = IDLE_STATE;
  canInteract = false;
  interactCounter = baseInteractSpeed + random_() * offsetInteractSpeed;
  handIdle->setVisible(true);
  handAction->setVisible(false);
}

void Chef::enterInteract() {
  currentState = INTERACT_STATE;
  handAction->setVisible(true);
  handIdle->setVisible(false);
  rt::anim::delayedCall(ARM_DELAY, {rt::self(this), &Chef::armReach});
}

void Chef::armReach() {
  canInteract = true;
}

void Chef::update(double time) {
  if (currentState != IDLE_STATE) return;
  flipCounter -= time;
  interactCounter -= time;
  if (flipCounter < 0) flip();
  if (interactCounter < 0) enterInteract();
}

void Chef::endInteraction() {
  enterIdle();
}
