/*
 * Places dressing pieces: bandLay works out the scale and resting point of one band of a wrapping,
 * and placePiece glides a piece from the tool to such a point.
 */
#include "components/charactercomps/DressingGlide.h"

#include <algorithm>

#include "components/ToolContact.h"
#include "data/SoundBootstrap.h"
#include "runtime/anim/Tween.h"

namespace {
// The bands overlap a little, so nothing under them shows between two.
constexpr double OVERLAP = 1.2;
}  // namespace

void placePiece(rt::Container& container, const std::shared_ptr<rt::DisplayObject>& piece,
                rt::Point designPoint, double scale, rt::Point to) {
  const rt::Point local = container.globalToLocal(ToolContact::toStage(designPoint));
  piece->setPosition(local.x, local.y);
  container.addChild(piece);
  piece->setScale(scale);
  rt::tween::to(piece, 0.5, {{"x", to.x}, {"y", to.y}}, {.ease = rt::ease::sineInOut});
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_PLASTER);
}

std::optional<BandLay> bandLay(const rt::Rect& place, const rt::Rect& own, int band, int bands) {
  if (own.width <= 0 || own.height <= 0 || place.width <= 0 || place.height <= 0)
    return std::nullopt;
  const double count = std::max(1, bands);
  // One scale serves both directions, so the larger need wins. For a place 100 by 200, a piece 50
  // by 20 and 4 bands, width needs 2 and height 1.2 * 200 / 80 = 3; at 3 each band is 60 tall on a
  // step of 50, overlapping by 10.
  const double scale =
      std::max(place.width / own.width, OVERLAP * place.height / (count * own.height));
  return BandLay{
      scale,
      {place.x + place.width / 2 - (own.x + own.width / 2) * scale,
       place.y + place.height * (band + 0.5) / count - (own.y + own.height / 2) * scale}};
}
