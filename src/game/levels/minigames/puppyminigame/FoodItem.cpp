/*
 * Gives a pooled food item its look, its fall and its drag. generateFood picks a table row for the
 * bowl and resets the fall; update then moves the item down. A press starts the drag, but a
 * release is only passed on as mouseUp, and the owner ends the drag through onMouseUp. After a
 * splat or destroy, reset readies the item for its next spawn.
 */
#include "levels/minigames/puppyminigame/FoodItem.h"

#include "data/SoundBootstrap.h"
#include "levels/minigames/puppyminigame/FoodBowl.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr double FRAMES_PER_SECOND = 60;
constexpr double ACCELERATION_STEP = 0.2;
// The weights of each bowl's rows add up to this: 7 + 2 + 1 for hotdogs, 3.5 + 3.5 + 2 + 1 for
// burgers.
constexpr double TABLE_TOTAL = 10;

}  // namespace

const std::vector<FoodItem::Food>& FoodItem::foodTable() {
  static const std::vector<Food> table = {
      {FoodBowl::HOTDOG_BOWL, "puppygame.hotdog_food_view", 7, 2},
      {FoodBowl::HOTDOG_BOWL, "puppygame.bonus_hotdog_food_view", 2, 7},
      {FoodBowl::HOTDOG_BOWL, "puppygame.rotten_food_view", 1, 0},
      {FoodBowl::BURGER_BOWL, "puppygame.burger_food_view", 3.5, 2},
      {FoodBowl::BURGER_BOWL, "puppygame.cheeseburger_food_view", 3.5, 2},
      {FoodBowl::BURGER_BOWL, "puppygame.bonus_burger_food_view", 2, 7},
      {FoodBowl::BURGER_BOWL, "puppygame.rotten_food_view", 1, 0},
  };
  return table;
}

FoodItem::FoodItem(rt::CreateKey, std::function<double()> random) : random_(std::move(random)) {
  // Keeps the table's order, because generateFood uses one index for both the row and its clip.
  for (const auto& row : foodTable())
    clips.push_back(AssetFactory::getAsset(row.art));
  hotspot = DisplayUtils::getAsset("FoodHotspot");
  hotspot->setAlpha(0);
}

// Hooks up here and not in the constructor, where no shared pointer to the item exists yet.
void FoodItem::init() {
  const auto me = rt::self(this);
  hotspot->pointer().mouseDown.add(me, &FoodItem::onPressed);
  addedToStage().add(me, &FoodItem::onAdded);
  removedFromStage().add(me, &FoodItem::onRemoved);
}

void FoodItem::generateFood(const std::string& bowlId) {
  const double r = random_() * TABLE_TOTAL;
  double sum = 0;
  std::size_t chosen = 0;
  bool found = false;
  const auto& table = foodTable();
  // For the hotdog bowl a random value of 0.8 gives r = 8: the sum 7 is too small, 7 + 2 = 9 is
  // enough, so the bonus hotdog is chosen. If no sum exceeds r, the bowl's last row stands; an
  // unknown bowl gets row 0.
  for (std::size_t i = 0; i < table.size() && !found; ++i) {
    if (bowlId != table[i].bowl) continue;
    chosen = i;
    sum += table[i].weight;
    found = r < sum;
  }
  food = clips[chosen];
  food->getChildByName("food")->setVisible(true);
  food->getChildByName("splat")->setVisible(false);
  addChild(food);
  addChild(hotspot);
  value_ = table[chosen].value;
  // The kind is read from the value, so changing a 0 or 7 in the table also changes what counts as
  // rotten or bonus.
  isRotten = value_ == 0;
  isBonus = value_ == 7;
  isSplat = false;
  // The owner sets defaultSpeed beforehand; at its initial 0 the item would not fall.
  speed = defaultSpeed;
  acceleration = 0;
  ++spawn;
}

void FoodItem::update(double time) {
  if (y() > ACCELERATION_LINE) {
    // The frames of a 60 Hz display this step stands for, each adding to the acceleration and
    // then the acceleration to the speed.
    const double frames = time * FRAMES_PER_SECOND;
    // Sums the per-frame steps in one go. A step of 1/30 s is 2 frames: from acceleration 0 the
    // speed gains 0.2 * 2 * 3 / 2 = 0.6, the same as 0.2 and then 0.4. It must use the
    // acceleration from before the step, so that is raised afterwards.
    speed += acceleration * frames + ACCELERATION_STEP * frames * (frames + 1) / 2;
    acceleration += ACCELERATION_STEP * frames;
  }
  setY(y() + speed * time);
}

void FoodItem::onPressed(rt::PointerEvent&) {
  if (isBeingDestroyed) return;
  isBeingDragged = true;
  // The speed reached so far is kept; only its growth starts again from 0.
  acceleration = 0;
  rt::startDrag(rt::self(this));
}

void FoodItem::onMouseUp() {
  // Items on the stage all hear the same release, so one that is not being dragged must not stop
  // another's drag.
  if (rt::draggedObject().get() == this) rt::stopDrag();
  isBeingDragged = false;
}

void FoodItem::doSplat() {
  if (food) {
    food->getChildByName("food")->setVisible(false);
    food->getChildByName("splat")->setVisible(true);
  }
  isSplat = true;
  // Also blocks new presses, so a splat cannot be picked up.
  isBeingDestroyed = true;
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SPLAT, {.allowMultiple = true});
}

void FoodItem::reset() {
  // Undoes what a spawn and its end changed; the kind and splat flags are left to generateFood.
  if (food) removeChild(food);
  removeChild(hotspot);
  food.reset();
  setAlpha(1);
  setVisible(true);
  setScale(1);
  isBeingDestroyed = false;
  speed = 0;
}

void FoodItem::onAdded() {
  auto* now = stage();
  if (!now) return;
  const auto held = std::static_pointer_cast<rt::Stage>(now->shared_from_this());
  held->stageMouseUp().add(rt::self(this), &FoodItem::onStageRelease);
  // Remembered weakly, so onRemoved can unhook from the same stage without asking stage() again,
  // and the item does not keep the stage alive.
  listenedStage = held;
}

void FoodItem::onRemoved() {
  if (const auto held = listenedStage.lock())
    held->stageMouseUp().remove(this, &FoodItem::onStageRelease);
  listenedStage.reset();
}

void FoodItem::onStageRelease(rt::PointerEvent&) {
  mouseUp.dispatch();
}
