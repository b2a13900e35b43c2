/*
 * Dresses one reusable balloon for each launch: generateBalloon draws a type by weight, attaches
 * its picture and schedules the appearing frames. Two tokens own the timed steps, appearing for
 * those frames and flames for a bomb's flicker, so they can be held or ended apart. After a
 * flight, destroy shows the burst and reset returns the balloon to a blank state.
 */
#include "levels/minigames/kittyminigame/BalloonItem.h"

#include "levels/minigames/kittyminigame/BalloonTypes.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/DelayedCall.h"

namespace {

// Must equal the sum of the weights in balloonTable, 2 + 2 + 2 + 1 + 3; a change there needs a
// change here.
constexpr double TABLE_TOTAL = 10;
// The parts showOnly switches between. The hotspot is not among them, so showOnly leaves it as it
// is.
constexpr const char* PARTS[] = {"balloon",      "sideAnim_0",   "sideAnim_1",
                                 "centerAnim_0", "centerAnim_1", "pop"};
constexpr int MIDDLE_COLUMN = 1;

}  // namespace

const std::vector<BalloonItem::Balloon>& BalloonItem::balloonTable() {
  static const std::vector<Balloon> table = {
      {BalloonTypes::TYPE_RED, "kittygame.red_balloon_view", 2, 1},
      {BalloonTypes::TYPE_PINK, "kittygame.pink_balloon_view", 2, 1},
      {BalloonTypes::TYPE_PURPLE, "kittygame.purple_balloon_view", 2, 1},
      {BalloonTypes::TYPE_BONUS, "kittygame.bonus_balloon_view", 1, 5},
      {BalloonTypes::TYPE_BOMB, "kittygame.bomb_balloon_view", 3, 0},
  };
  return table;
}

BalloonItem::BalloonItem(std::function<double()> random) : random_(std::move(random)) {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (const auto& row : balloonTable())
    clips.push_back(AssetFactory::getAsset(row.art));
}

// Expects a new or reset balloon: current is overwritten without detaching the picture it held.
void BalloonItem::generateBalloon(int column) {
  col = column;
  const double r = random_() * TABLE_TOTAL;
  const auto& table = balloonTable();
  // The last row is the fallback should the draw reach the full total.
  std::size_t chosen = table.size() - 1;
  double sum = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    sum += table[i].weight;
    // The running sums are 2, 4, 6, 7 and 10, so a draw of 6.4 lands on the bonus balloon and
    // anything from 7 up on the bomb.
    if (r < sum) {
      chosen = i;
      break;
    }
  }
  type = table[chosen].type;
  value_ = table[chosen].value;
  current = clips[chosen];
  showOnly(nullptr);
  // Stays invisible and serves only as the shape for hit tests.
  current->getChildByName("hotspot")->setVisible(false);
  addChild(current);
  ++spawn;
  canInteract = true;
  appearStep(0);
  rt::anim::delayedCall(APPEAR_STEP, {appearing, [this] { appearStep(1); }});
  rt::anim::delayedCall(2 * APPEAR_STEP, {appearing, [this] { appearStep(2); }});
  // A bomb is known by its value of 0, so any other row worth 0 would be treated as one and would
  // need the flame children.
  isBomb = value_ == 0;
  if (!isBomb) return;
  const auto balloon = current->getChild<rt::Container>("balloon");
  balloon->getChildByName("flame_0")->setVisible(true);
  balloon->getChildByName("flame_1")->setVisible(false);
  // The first call toggles at once, so flame_1 is the one seen first.
  flicker();
}

void BalloonItem::showOnly(const char* part) {
  for (const char* name : PARTS)
    current->getChildByName(name)->setVisible(part && std::string_view(name) == part);
}

void BalloonItem::appearStep(int step) {
  const bool middle = col == MIDDLE_COLUMN;
  if (step == 0) showOnly(middle ? "centerAnim_0" : "sideAnim_0");
  if (step == 1) showOnly(middle ? "centerAnim_1" : "sideAnim_1");
  if (step == 2) showOnly("balloon");
}

// Schedules itself again without end; only replacing the flames token in destroy or reset stops
// it. Both flames are set from one state, so exactly one shows.
void BalloonItem::flicker() {
  const auto balloon = current->getChild<rt::Container>("balloon");
  const auto first = balloon->getChildByName("flame_0");
  first->setVisible(!first->visible());
  balloon->getChildByName("flame_1")->setVisible(!first->visible());
  rt::anim::delayedCall(FLICKER_STEP, {flames, [this] { flicker(); }});
}

// Null before the first launch and after reset.
std::shared_ptr<rt::DisplayObject> BalloonItem::getHotspot() const {
  return current ? current->getChildByName("hotspot") : nullptr;
}

// Needs a launched balloon, since showOnly works on current. Without the new tokens a late
// appearing frame would cover the burst.
void BalloonItem::destroy() {
  appearing = std::make_shared<int>();
  flames = std::make_shared<int>();
  showOnly("pop");
}

void BalloonItem::pause() {
  rt::anim::pauseDelayedCallsOf(appearing);
}

void BalloonItem::resume() {
  rt::anim::resumeDelayedCallsOf(appearing);
}

void BalloonItem::reset() {
  appearing = std::make_shared<int>();
  flames = std::make_shared<int>();
  if (current) removeChild(current);
  current.reset();
  canInteract = false;
  // The shrink at the end of a flight leaves the scale small, so it is put back for the next
  // launch.
  setAlpha(1);
  setVisible(true);
  setScale(1);
}
