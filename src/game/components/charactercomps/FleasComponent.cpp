/*
 * Sprays resting fleas off the puppy and steps through pictures of leaping ones meanwhile. doSpray
 * tests the contact and sets spraying_; update uses that flag for one frame and clears it, so the
 * pictures last only while doSpray is called again before each update.
 */
#include "components/charactercomps/FleasComponent.h"

#include "data/QuestEnum.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double CYCLE = 0.6;
constexpr double JUMP_OFF = 0.3;
}  // namespace

void FleasComponent::init() {
  fleas_ = numbered("fleas_");
  hideAll();
  area_ = part("fleasHotspot");
  tutHotspot_ = hintTarget("sprayTutHotspot");
  if (const auto resting = character->getChild<rt::Container>("restingFleas"))
    resting_ = resting->children();
  countdown_ = CYCLE;
}

void FleasComponent::doSpray(const rt::DisplayObject& hotspot) {
  const bool onArea = hotspot.hitTestObject(*area_);
  const bool hit = resting_.empty() ? onArea : sprayOff(hotspot);
  // The leaping fleas come off fleas just sprayed, never off a bare coat.
  if (hit) leaping_ = CYCLE;
  spraying_ = onArea && (resting_.empty() || leaping_ > 0);
  if (hit) sprayed = true;
  if (reported_ || !sprayed || !resting_.empty()) return;
  reported_ = true;
  report(QuestEnum::QUEST_SPRAY);
}

bool FleasComponent::sprayOff(const rt::DisplayObject& hotspot) {
  bool hit = false;
  for (auto flea = resting_.begin(); flea != resting_.end();) {
    if (!hotspot.hitTestObject(**flea)) {
      ++flea;
      continue;
    }
    rt::tween::to(*flea, JUMP_OFF, {{"autoAlpha", 0}, {"y", (*flea)->y() - 30}},
                  {.ease = rt::ease::sineOut});
    // The tween is started first because erase invalidates the iterator. Once off the list, a
    // fading flea can't be hit twice, and the quest need not wait for its fade.
    flea = resting_.erase(flea);
    hit = true;
  }
  return hit;
}

void FleasComponent::update(double dt) {
  leaping_ -= dt;
  if (!spraying_) {
    hideAll();
    return;
  }
  countdown_ -= dt;
  if (countdown_ < 0) countdown_ = CYCLE;
  hideAll();
  spraying_ = false;
  const double n = static_cast<double>(fleas_.size());
  for (std::size_t i = 0; i < fleas_.size(); ++i) {
    // With three pictures the limits are 0.2, 0.4 and 0.6: a countdown of 0.5 shows picture 2, 0.3
    // picture 1 and 0.1 picture 0. At exactly 0.6 no limit is above it, so none shows.
    if (countdown_ < CYCLE * static_cast<double>(i + 1) / n) {
      fleas_[i]->setVisible(true);
      break;
    }
  }
}

void FleasComponent::hideFleas() {
  spraying_ = false;
  hideAll();
}

void FleasComponent::hideAll() {
  for (const auto& flea : fleas_)
    flea->setVisible(false);
}
