#include "components/charactercomps/DressingGlide.h"

#include "components/ToolContact.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"

void placePiece(rt::Container& container, const std::shared_ptr<rt::DisplayObject>& piece,
                rt::Point designPoint, double scale, rt::Point to) {
  const rt::Point local = container.globalToLocal(ToolContact::toStage(designPoint));
  piece->setPosition(local.x, local.y);
  container.addChild(piece);
  piece->setScale(scale);
  rt::tween::to(piece, 0.5, {{"x", to.x}, {"y", to.y}}, {.ease = rt::ease::sineInOut});
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_PLASTER);
}
