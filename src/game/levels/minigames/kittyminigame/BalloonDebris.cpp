/*
 * Keeps one debris clip and one timer token per cushion, both indexed by column. showDebris clears
 * the column, shows the piece that matches the balloon type and schedules the clearing under that
 * column's token.
 */
#include "levels/minigames/kittyminigame/BalloonDebris.h"

#include "levels/minigames/kittyminigame/BalloonTypes.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"

namespace {

constexpr const char* PIECES[] = {"red", "pink", "purple", "bonus"};

const char* pieceOf(const std::string& type) {
  if (type == BalloonTypes::TYPE_RED) return "red";
  if (type == BalloonTypes::TYPE_PINK) return "pink";
  if (type == BalloonTypes::TYPE_PURPLE) return "purple";
  if (type == BalloonTypes::TYPE_BONUS) return "bonus";
  // Types without a piece, such as the bomb, leave nothing on the cushion.
  return nullptr;
}

}  // namespace

BalloonDebris::BalloonDebris(const std::vector<rt::Point>& cushionPoints) {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& point : cushionPoints) {
    clips.push_back(AssetFactory::getAsset("kittygame.debris_view", static_cast<int>(point.x),
                                           static_cast<int>(point.y)));
    timers.push_back(std::make_shared<int>());
    addChild(clips.back());
    hideAll(clips.size() - 1);
  }
}

void BalloonDebris::hideAll(std::size_t column) {
  for (const char* piece : PIECES)
    clips[column]->getChildByName(piece)->setVisible(false);
}

void BalloonDebris::showDebris(int column, const std::string& type) {
  const auto c = static_cast<std::size_t>(column);
  // A negative column turns into a huge unsigned value, so this one test rejects both ends of the
  // range.
  if (c >= clips.size()) return;
  hideAll(c);
  // Dropping the old token cancels the earlier hide, which would otherwise cut the new piece
  // short.
  timers[c] = std::make_shared<int>();
  const char* piece = pieceOf(type);
  if (!piece) return;
  clips[c]->getChildByName(piece)->setVisible(true);
  rt::anim::delayedCall(SHOW_TIME, {timers[c], [this, c] { hideAll(c); }});
}

// at throws std::out_of_range for a bad column, where showDebris just returns.
const std::shared_ptr<rt::Clip>& BalloonDebris::clipAt(int column) const {
  return clips.at(static_cast<std::size_t>(column));
}
