/*
 * Drives a car, its skid and its shadow away with one tween each, sharing a distance, a time and
 * an easing so that they stay together. The car and the skid must exist, as resume uses them
 * unchecked; ComicPicture creates this component only when it has found both.
 */
#include "components/comiccomps/ComicCarComponent.h"

#include <utility>

#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"

namespace {
constexpr double DRIVE_TIME = 1;
constexpr double DRIVE_DROP = 20;
constexpr double SKID_GROWTH = 1.7;
}  // namespace

ComicCarComponent::ComicCarComponent(rt::CreateKey, std::shared_ptr<rt::DisplayObject> car,
                                     std::shared_ptr<rt::Clip> skid,
                                     std::shared_ptr<rt::DisplayObject> shadow)
    : car_(std::move(car)), skid_(std::move(skid)), shadow_(std::move(shadow)) {}

void ComicCarComponent::resume() {
  if (const auto sfx = SoundBootstrap::sfx()) sfx->play(SoundBootstrap::SOUND_CAR_START);
  // All three make the car's move, so the skid and the shadow stay under it.
  const double dx = -car_->width();
  const rt::tween::Options drive{.ease = rt::ease::cubicIn};
  // Builds the target from the clip's place at the time of the call: with a car 100 wide, a clip
  // at (300, 50) goes to (200, 70).
  const auto moved = [dx](const rt::DisplayObject& clip, double alpha) {
    return rt::tween::Props<rt::DisplayObject>{
        {"x", clip.x() + dx}, {"y", clip.y() + DRIVE_DROP}, {"autoAlpha", alpha}};
  };
  rt::tween::to(car_, DRIVE_TIME, moved(*car_, 1), drive);
  if (shadow_) rt::tween::to(shadow_, DRIVE_TIME, moved(*shadow_, 0), drive);
  if (const auto before = skid_->getChildByName("skid_0")) before->setVisible(false);
  if (const auto after = skid_->getChildByName("skid_1")) after->setVisible(true);
  auto skidMove = moved(*skid_, 0);
  skidMove.push_back({"scale", SKID_GROWTH});
  rt::tween::to(std::static_pointer_cast<rt::DisplayObject>(skid_), DRIVE_TIME, std::move(skidMove),
                drive);
}
