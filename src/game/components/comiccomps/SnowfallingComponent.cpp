/*
 * Sets up a snow emitter and a masked renderer inside a picture, then pauses and resumes the
 * flakes and the wind sound together. init starts the flakes without the wind, which first sounds
 * on a resume.
 */
#include "components/comiccomps/SnowfallingComponent.h"

#include <utility>

#include "components/comiccomps/ComicLoopSound.h"
#include "data/SoundBootstrap.h"

namespace {
constexpr double WIND_VOLUME = 0.5;
}  // namespace

SnowfallingComponent::SnowfallingComponent(rt::CreateKey, std::shared_ptr<rt::Container> picture,
                                           std::shared_ptr<rt::DisplayObject> mask)
    : picture_(std::move(picture)),
      mask_(std::move(mask)),
      renderer_(std::make_shared<rt::ParticleRenderer>()),
      snow_(std::make_shared<Snowfall>()) {}

void SnowfallingComponent::init() {
  picture_->addChild(renderer_);
  renderer_->setMask(mask_);
  renderer_->addEmitter(snow_);
  // The mask's drawn area, wherever its registration point lies.
  const rt::Rect area = mask_->getBounds(picture_.get());
  // The bounds were taken in the picture's own coordinates, which suit the renderer because it is
  // the picture's child.
  snow_->initSnow(area.x, area.y, area.width, area.height);
  snow_->start();
}

void SnowfallingComponent::pause() {
  snow_->pause();
  pauseComicLoop(SoundBootstrap::SOUND_WIND);
}

void SnowfallingComponent::resume() {
  resumeComicLoop(SoundBootstrap::SOUND_WIND, WIND_VOLUME);
  snow_->resume();
}
