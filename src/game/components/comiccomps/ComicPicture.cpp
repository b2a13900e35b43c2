/*
 * Stages one comic panel: init hides it and builds a component for each named child the art has,
 * and animateIn runs the entrance by tweens and two delayed calls. The first call resumes the
 * components, the second reaches end, which announces the panel and, unless it is the last,
 * flashes and freezes it. The components are driven through GenericComponent alone, so the panel
 * needs no knowledge of what each animates.
 */
#include "components/comiccomps/ComicPicture.h"

#include <utility>

#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/ComicBlinkingComponent.h"
#include "components/charactercomps/ComicTremorsComponent.h"
#include "components/comiccomps/BarkingDogComponent.h"
#include "components/comiccomps/ComicCarComponent.h"
#include "components/comiccomps/HelpingGirlComponent.h"
#include "components/comiccomps/PulsatingClipComponent.h"
#include "components/comiccomps/RainComponent.h"
#include "components/comiccomps/SnowfallingComponent.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

namespace {
constexpr double START_SCALE = 1.1;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr double START_TINT = 0.7;
constexpr double START_ALPHA = 0.8;
constexpr double DROP = 60;
constexpr double FALL_TIME = 0.5;
constexpr double CLEAR_TIME = 0.7;
constexpr double COME_ALIVE_AT = 0.5;
constexpr double END_AT = 2.5;
constexpr std::int32_t LAST_PANEL = 2;
constexpr double LEG_PULSE = 0.2;
constexpr double GLOW_PULSE = 0.6;
constexpr double FLASH_TINT = 0.95;
constexpr double FLASH_IN = 0.1;
constexpr double FLASH_OUT = 0.4;
}  // namespace

ComicPicture::ComicPicture(rt::CreateKey, std::shared_ptr<rt::Clip> frame,
                           std::shared_ptr<rt::Clip> picture)
    : frame_(std::move(frame)), picture_(std::move(picture)) {}

void ComicPicture::init() {
  setScale(START_SCALE);
  setAlpha(0);
  addChild(frame_);
  picture_->setTint(WHITE, START_TINT);
  picture_->setAlpha(START_ALPHA);
  findComponents();
  // Holds the components before the panel is shown; the snow is paused along with the others, so
  // it has to be resumed after this call and not before.
  pauseComponents();
  for (const auto& component : components_)
    if (std::dynamic_pointer_cast<SnowfallingComponent>(component)) component->resume();
}

void ComicPicture::findComponents() {
  const auto& picture = *picture_;
  if (const auto pet = picture.getChild<rt::Clip>("pet")) {
    components_.push_back(rt::create<BlinkingComponent>(pet));
    if (pet->getChildByName("head")) components_.push_back(rt::create<ComicTremorsComponent>(pet));
    if (const auto leg = pet->getChildByName("leg"))
      components_.push_back(rt::create<PulsatingClipComponent>(leg, LEG_PULSE));
  }
  if (const auto glow = picture.getChildByName("glow"))
    components_.push_back(rt::create<PulsatingClipComponent>(glow, GLOW_PULSE));
  if (const auto rain = picture.getChild<rt::Container>("rain"))
    components_.push_back(rt::create<RainComponent>(rain));
  for (const char* eyes : {"girlEyesClosed", "petEyesClosed"})
    if (const auto closed = picture.getChildByName(eyes))
      components_.push_back(ComicBlinkingComponent::create(closed));
  if (const auto girl = picture.getChildByName("girl"))
    components_.push_back(rt::create<HelpingGirlComponent>(girl));
  if (const auto dog = picture.getChild<rt::Container>("barkingDog"))
    components_.push_back(rt::create<BarkingDogComponent>(dog));
  const auto car = picture.getChildByName("car");
  const auto skid = picture.getChild<rt::Clip>("skid");
  // The skid is not optional for the car's component, while the shadow may be null.
  if (car && skid)
    components_.push_back(
        rt::create<ComicCarComponent>(car, skid, picture.getChildByName("shadow")));
  // Comes last, but the order matters only for the calls to resume and pause, which follow the
  // list.
  if (const auto mask = picture.getChildByName("picMask"))
    components_.push_back(rt::create<SnowfallingComponent>(picture_, mask));
}

void ComicPicture::animateIn() {
  const auto self = rt::self(this);
  // Lifts the panel first, so that y() + DROP below is its resting place again: a panel at y 200
  // jumps to 140 and falls back to 200.
  setY(y() - DROP);
  rt::tween::to(self, FALL_TIME, {{"y", y() + DROP}, {"scale", 1}, {"autoAlpha", 1}},
                {.ease = rt::ease::cubicIn});
  // Added after the frame, so the picture is drawn in front of it.
  addChild(picture_);
  rt::tween::to(picture_, CLEAR_TIME, {{"tint", rt::Tint{WHITE, 0}}, {"alpha", 1}},
                {.ease = rt::ease::sineOut});
  // Falls together with the end of the drop, while the tint still has 0.2 s to clear. The snow,
  // running since init, gets a second resume here.
  rt::anim::delayedCall(COME_ALIVE_AT, {self, &ComicPicture::resumeComponents});
  rt::anim::delayedCall(END_AT, {self, &ComicPicture::end});
}

void ComicPicture::end() {
  // Goes out before the check below, so receivers hear of the last panel as well, and before the
  // click and the flash.
  animationComplete.dispatch(id);
  // The last panel keeps its components running, since the return skips pauseComponents too.
  if (id == LAST_PANEL) return;
  if (const auto sfx = SoundBootstrap::sfx()) sfx->play(SoundBootstrap::SOUND_SNAPSHOT);
  rt::tween::to(picture_, FLASH_IN, {{"tint", rt::Tint{WHITE, FLASH_TINT}}},
                {.ease = rt::ease::quintOut});
  // The delay equals the length of the first tween, so the white fades from its peak: up by 0.1 s,
  // gone by 0.5 s.
  rt::tween::to(picture_, FLASH_OUT, {{"tint", rt::Tint{WHITE, 0}}},
                {.delay = FLASH_IN, .ease = rt::ease::quartOut});
  pauseComponents();
}

void ComicPicture::pause() {
  // Cancels the two scheduled calls only; entrance tweens already under way run on, so the panel
  // still lands and clears.
  rt::anim::killDelayedCallsTo(this, &ComicPicture::resumeComponents);
  rt::anim::killDelayedCallsTo(this, &ComicPicture::end);
  pauseComponents();
}

void ComicPicture::resumeComponents() {
  for (const auto& component : components_)
    component->resume();
}

void ComicPicture::pauseComponents() {
  for (const auto& component : components_)
    component->pause();
}
