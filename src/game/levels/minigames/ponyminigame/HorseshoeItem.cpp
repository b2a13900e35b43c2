/*
 * Holds the pictures of every shoe style plus a cupcake, so one object can be reused for many
 * items. generateItem picks a look at random, a press is only reported through hitAction, and
 * upgrade moves the item on by one stage or splats the cupcake. Call reset before generating
 * again: it detaches the picture that style_ names, and generateItem overwrites that number.
 */
#include "levels/minigames/ponyminigame/HorseshoeItem.h"

#include <string>

#include "data/SoundBootstrap.h"
#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/AssetFactory.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr const char* STYLE_KEYS[HorseshoeItem::STYLES] = {
    "ponygame.horseshoe_view", "ponygame.horseshoe_view_1", "ponygame.horseshoe_view_2",
    "ponygame.horseshoe_view_3"};
// Out of a total of 10, with the cupcake taking the first 1, the stages come up 35%, 25%, 20% and
// 10% of the time.
constexpr double STAGE_WEIGHTS[HorseshoeItem::STAGES] = {4.5, 2.5, 2, 1};
// Indexed by the stage a hit starts from; the last entry is not read, as upgrade stops at the last
// stage.
constexpr int STAGE_VALUES[HorseshoeItem::STAGES] = {1, 1, 1, 0};
constexpr double CUPCAKE_WEIGHT = 1;
constexpr double TABLE_TOTAL = 10;

std::shared_ptr<rt::DisplayObject> child(const rt::Clip& clip, const std::string& name) {
  return requireChild(clip, name, "HorseshoeItem");
}

}  // namespace

HorseshoeItem::HorseshoeItem(rt::CreateKey, std::function<double()> random)
    : random_(std::move(random)),
      cupcake(AssetFactory::getAsset("ponygame.cupcake_view")),
      shine(AssetFactory::getAsset("ponygame.horseshoe_shine_view")) {
  for (const char* key : STYLE_KEYS) {
    Style style{AssetFactory::getAsset(key), {}, nullptr};
    for (int i = 0; i < STAGES; ++i)
      style.stages.push_back(child(*style.picture, "shoe_" + std::to_string(i)));
    style.hotspot = child(*style.picture, "hotspot");
    styles.push_back(std::move(style));
  }
  // hideLooks and upgrade use these two children by name without checking for null.
  child(*cupcake, "cupcake");
  child(*cupcake, "splat");
  shines = numberedChildren(*shine, "shine_");
  for (const auto& s : shines)
    s->setVisible(false);
  addChild(cupcake);
  hideLooks();
}

void HorseshoeItem::init() {
  pointer().mouseDown.add(rt::self(this), &HorseshoeItem::onPressed);
}

void HorseshoeItem::hideLooks() {
  for (const auto& style : styles)
    for (const auto& s : style.stages)
      s->setVisible(false);
  cupcake->setVisible(false);
  cupcake->getChildByName("cupcake")->setVisible(true);
  cupcake->getChildByName("splat")->setVisible(false);
  isCupcake = false;
  isSplat = false;
}

void HorseshoeItem::generateItem() {
  style_ = static_cast<int>(random_() * STYLES);
  // A random value of 0.6 gives style 2; exactly 1 would give 4, past the end, so it is clamped to
  // 3.
  if (style_ >= STYLES) style_ = STYLES - 1;
  const auto& style = styles[static_cast<std::size_t>(style_)];
  hideLooks();
  addChild(style.picture);
  addChild(shine);
  // A cupcake uses the drawn style's hotspot too, which is why a style is chosen and attached even
  // for it.
  hotspot = style.hotspot;
  const double r = random_() * TABLE_TOTAL;
  if (r < CUPCAKE_WEIGHT) {
    isCupcake = true;
    cupcake->setVisible(true);
    shown = cupcake;
  } else {
    // The stages' running sums start from 0, so the cupcake's share comes out of stage 0's.
    double sum = 0;
    // This default covers a draw of exactly 10, which is below none of the sums. A draw of 5 fails
    // against 4.5, passes against 7 and gives stage 1.
    stage_ = STAGES - 1;
    for (int i = 0; i < STAGES; ++i) {
      sum += STAGE_WEIGHTS[i];
      if (r < sum) {
        stage_ = i;
        break;
      }
    }
    shown = style.stages[static_cast<std::size_t>(stage_)];
    shown->setVisible(true);
  }
  value_ = 0;
  ++spawn;
}

void HorseshoeItem::reset() {
  // A shine still pending would otherwise play on the item's next use.
  rt::anim::killDelayedCallsTo(this, &HorseshoeItem::startShine);
  rt::anim::killDelayedCallsTo(this, &HorseshoeItem::showShine);
  for (const auto& s : shines)
    s->setVisible(false);
  hideLooks();
  if (style_ >= 0) removeChild(styles[static_cast<std::size_t>(style_)].picture);
  // With -1 here, a second reset removes nothing and upgrade does nothing until the next
  // generateItem.
  style_ = -1;
  shown.reset();
  setAlpha(1);
  setScale(1);
}

bool HorseshoeItem::isMaxUpgrade() const {
  // stage_ is not set for a cupcake and may be left from an earlier shoe, so the cupcake is dealt
  // with first.
  if (isCupcake) return isSplat;
  return stage_ == STAGES - 1;
}

void HorseshoeItem::onPressed(rt::PointerEvent&) {
  hitAction.dispatch(rt::self(this));
}

// A hit on stage 2 sets the value to 1, shows stage 3 and schedules the shine. A cupcake returns
// early and keeps the value 0.
void HorseshoeItem::upgrade() {
  if (isCupcake) {
    cupcake->getChildByName("cupcake")->setVisible(false);
    cupcake->getChildByName("splat")->setVisible(true);
    SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_SPLAT, {.allowMultiple = true});
    isSplat = true;
    return;
  }
  if (style_ < 0 || stage_ >= STAGES - 1) return;
  value_ = STAGE_VALUES[stage_];
  ++stage_;
  const auto& style = styles[static_cast<std::size_t>(style_)];
  for (const auto& s : style.stages)
    s->setVisible(false);
  shown = style.stages[static_cast<std::size_t>(stage_)];
  shown->setVisible(true);
  // Only a shoe brought to the last stage by a hit shines; one generated there does not.
  if (stage_ == STAGES - 1)
    rt::anim::delayedCall(SHINE_DELAY, {rt::self(this), &HorseshoeItem::startShine});
}

void HorseshoeItem::startShine() {
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_STAR_SHINE, {.allowMultiple = true});
  showShine(0);
}

// Shows one shine picture per step by calling itself with the next index. Hiding all of them first
// means the call past the end leaves none visible, and it also stops the sound.
void HorseshoeItem::showShine(int index) {
  for (const auto& s : shines)
    s->setVisible(false);
  if (static_cast<std::size_t>(index) >= shines.size()) {
    SoundBootstrap::sfx()->stop(SoundBootstrap::SOUND_STAR_SHINE);
    return;
  }
  shines[static_cast<std::size_t>(index)]->setVisible(true);
  rt::anim::delayedCall(SHINE_STEP, {rt::self(this), &HorseshoeItem::showShine, index + 1});
}
