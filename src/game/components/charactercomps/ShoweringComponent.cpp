/*
 * Covers the fur in soap bubbles and rinses them off. addBubble lays one where there is room, and
 * clearBubbles takes away those under the hotspot. Both work on bubbles_, which drives the quest:
 * a new bubble reopens it and removing the last one reports it.
 */
#include "components/charactercomps/ShoweringComponent.h"

#include <cmath>

#include "data/AppData.h"
#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Random.h"

namespace {

constexpr double DROP = 10;

double look() {
  return rt::random(rt::RandomStream::Looks);
}

}  // namespace

void ShoweringComponent::init() {
  fur_ = part("showerHotspot");
}

void ShoweringComponent::addBubble(rt::Point& point) {
  const double scale = AppData::getInstance()->appScaleY;
  point.x *= scale;
  point.y *= scale;
  const rt::Point local = character->globalToLocal(point);
  // Made ahead because its height sets the spacing; when the point is refused it stays for the
  // next call.
  if (!next_) next_ = rt::make<SoapBubble>();
  const double h = next_->height();
  if (!fur_->hitTestPoint(point.x, point.y, true)) return;
  // With a height of 60, a bubble closer than 20 blocks the new one.
  for (const auto& bubble : bubbles_)
    if (std::hypot(bubble->x() - local.x, bubble->y() - local.y) < h / 3) return;

  auto bubble = std::move(next_);
  const double r = look();
  const double s = look();
  bubble->setPosition(local.x + h / 3 * (r - 0.5), local.y + h / 3 * (s - 0.5));
  character->addChild(bubble);
  reopen(QuestEnum::QUEST_NO_BUBBLES);
  bubble->setAlpha(0);
  bubble->setY(bubble->y() - DROP);
  // y is already raised here: a bubble placed at 200 starts at 190 and slides back to 200.
  rt::tween::to(bubble, 0.5, {{"y", bubble->y() + DROP}, {"autoAlpha", 1}});
  bubbles_.push_back(bubble);
  playBubbleSound();
}

void ShoweringComponent::playBubbleSound() const {
  const auto sfx = SoundBootstrap::sfx();
  for (const char* key : {SoundBootstrap::SOUND_SOAP_BUBBLE_3, SoundBootstrap::SOUND_SOAP_BUBBLE_2,
                          SoundBootstrap::SOUND_SOAP_BUBBLE})
    if (sfx->isPlaying(key)) return;
  sfx->play(look() < 0.5 ? SoundBootstrap::SOUND_SOAP_BUBBLE : SoundBootstrap::SOUND_SOAP_BUBBLE_3,
            {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
}

void ShoweringComponent::clearBubbles(const rt::DisplayObject& hotspot) {
  for (auto it = bubbles_.begin(); it != bubbles_.end();) {
    const auto& bubble = *it;
    const rt::Point at = character->localToGlobal({bubble->x(), bubble->y()});
    if (!hotspot.hitTestPoint(at.x, at.y, true)) {
      ++it;
      continue;
    }
    rt::tween::to(
        bubble, 0.5, {{"x", bubble->x() + look() * 60 - 30}, {"y", bubble->y() + 60}, {"scale", 0}},
        {.ease = rt::ease::sineIn, .onComplete = [b = bubble.get()] { b->removeFromParent(); }});
    // Erased as soon as it starts to shrink, so it no longer blocks new bubbles. bubble refers
    // into the list and must not be used after this.
    it = bubbles_.erase(it);
    // Checked only after a removal, so a call with no bubbles reports nothing.
    if (bubbles_.empty()) report(QuestEnum::QUEST_NO_BUBBLES);
  }
}
