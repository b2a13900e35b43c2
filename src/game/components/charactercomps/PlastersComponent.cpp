#include "components/charactercomps/PlastersComponent.h"

#include <cmath>
#include <utility>

#include "components/charactercomps/DressingGlide.h"
#include "data/QuestEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/anim/Tween.h"

namespace {

struct Design {
  const char* key;
  int x, y;
};
constexpr Design DESIGNS[] = {{"plaster_view_0", 69, 68},   {"plaster_view_1", 159, 68},
                              {"plaster_view_2", 259, 68},  {"plaster_view_3", 349, 68},
                              {"plaster_view_4", 69, 178},  {"plaster_view_5", 159, 178},
                              {"plaster_view_6", 259, 178}, {"plaster_view_7", 349, 178}};

// Wider and taller than a wound by a margin, so a laid plaster hides it.
constexpr double PLASTER_LAID = 0.65;
// How far from a wound's middle a plaster still goes on it, in design units: within its hint
// circle, and a finger's error off.
constexpr double PLASTER_REACH = 32;
}  // namespace

PlastersComponent::PlastersComponent(rt::CreateKey key, std::shared_ptr<rt::Clip> clip,
                                     std::string iconKey)
    : ConditionComponent(key, std::move(clip)), iconKey_(std::move(iconKey)) {
  for (const auto& design : DESIGNS) {
    auto plaster = AssetFactory::getAsset(design.key, design.x, design.y);
    plaster->setId(design.key);
    plasters_.push_back(std::move(plaster));
  }
}

void PlastersComponent::init() {
  for (auto& clip : numbered("wound_")) {
    clip->setId(clip->name());
    wounds_.push_back({std::move(clip), false});
  }
  container_ = containerPart("woundsContainer");
  remaining_ = static_cast<int>(wounds_.size());
}

std::optional<std::size_t> PlastersComponent::woundAt(rt::Point point) const {
  for (std::size_t i = 0; i < wounds_.size(); ++i)
    if (!wounds_[i].healed && ToolContact::shapeTest(*wounds_[i].clip, point)) return i;
  // A plaster is far wider than the thin wound it covers: a finger a little off still puts it on.
  std::optional<std::size_t> nearest;
  double best = PLASTER_REACH;
  for (std::size_t i = 0; i < wounds_.size(); ++i) {
    if (wounds_[i].healed) continue;
    // A wound is drawn round its origin.
    const rt::Point middle = *ToolContact::snapPoint(*wounds_[i].clip);
    const double d = std::hypot(middle.x - point.x, middle.y - point.y);
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

bool PlastersComponent::canBandage(rt::Point point) const {
  return woundAt(point).has_value();
}

void PlastersComponent::doBandaging(rt::Point point,
                                    const std::shared_ptr<rt::DisplayObject>& plaster) {
  if (!plaster) return;
  const auto index = woundAt(point);
  if (!index) return;
  Wound& wound = wounds_[*index];
  const auto& clip = wound.clip;
  wound.healed = true;
  // Laid a little larger than the wound, so it covers it.
  placePiece(*container_, plaster, point, PLASTER_LAID, {clip->x(), clip->y()});
  bandagingDone.dispatch(clip->id());
  rt::tween::to(plaster, 0.5, {{"rotation", clip->rotation()}}, {.ease = rt::ease::sineInOut});
  burstOn(*clip, 0.5);
  if (remaining_ > 0 && --remaining_ == 0) report(QuestEnum::QUEST_PLASTERS);
}
