/*
 * Plays the loss of a life as two overlapping tweens: the health picture grows, spins and fades
 * over 0.7 s, while the background waits 0.3 s and then shrinks for 1 s.
 */
#include "levels/minigames/components/HealthToken.h"

#include "runtime/anim/Tween.h"

HealthToken::HealthToken(rt::CreateKey, std::shared_ptr<rt::Clip> clip, int tokenId)
    : id(tokenId), token(std::move(clip)) {}

void HealthToken::animateOut() {
  isHealthy = false;
  if (const auto health = token->getChildByName("health"))
    rt::tween::to(health, 0.7, {{"scale", 1.3}, {"rotation", 360}, {"autoAlpha", 0}},
                  {.ease = rt::ease::sineIn});
  // Only this tween carries the callback, so a clip without a background reports no completion.
  if (const auto background = token->getChildByName("background"))
    rt::tween::to(background, 1, {{"scale", 0}},
                  {.delay = 0.3,
                   .ease = rt::ease::elasticIn,
                   .onComplete = {shared_from_this(), &HealthToken::onShrunk}});
}

void HealthToken::onShrunk() {
  animationCompleted.dispatch(id);
}
