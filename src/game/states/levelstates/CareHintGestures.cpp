#include "states/levelstates/CareHintGestures.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "characters/GenericCharacter.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "data/AppData.h"
#include "data/DesignHeight.h"
#include "data/ToolsEnum.h"
#include "runtime/display/Container.h"
#include "tools/MultipleBandageTool.h"

namespace carehints {

namespace {

using T = ToolsEnum;

enum class Motion {
  // Carried there and held still while it works.
  Hold,
  // Rubbed back and forth over each part.
  Rub,
  // Quick strokes to the left across the part.
  Swipe,
  // Carried to the part, then on into the tray at the bottom edge.
  PullToTray,
};

struct Row {
  const char* tool;
  Motion motion;
  // The parts it works on, by name, class or name prefix (ending in "_"); used when the pet has
  // no open hint circle for the tool's quests. Parts by prefix count only while they show.
  std::vector<const char*> parts;
  // Parts by name or class count only while they show, too.
  bool whileShown = true;
  double hold = 0;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {T::SPONGE_TOOL, Motion::Rub, {"dirt_"}},
      {T::SHOWER_TOOL, Motion::Rub, {"dirt_", "SoapBubble"}},
      {T::TOWEL_TOOL, Motion::Rub, {"wetness_"}},
      {T::BLOWER_TOOL, Motion::Rub, {"frost", "wetness_"}},
      {T::EYE_WIPE_TOOL, Motion::Rub, {"eyeRheum_"}},
      {T::FLEA_SPRAY_TOOL, Motion::Rub, {"flea_", "fleasHotspot"}, false},
      {T::SHINE_SPRAY_TOOL, Motion::Rub, {"shineHotspot"}, false},
      {T::DISINFECTION_TOOL, Motion::Rub, {"infection_"}},
      {T::CREAM_TOOL, Motion::Rub, {"blister_"}},
      {T::STRAIGHTENER_TOOL, Motion::Rub, {"whisker_"}},
      {T::HAMMER_TOOL, Motion::Swipe, {"iceHotspot"}, false},
      {T::THERMO_TOOL, Motion::Hold, {"mouthHotspot"}, false, 1.5},
      {T::SERINGE_TOOL, Motion::Hold, {"wound_"}, true, 1.5},
      {T::COOLER_TOOL, Motion::Hold, {"eyeHotspot"}, false, 1.5},
      {T::EYE_DROPS_TOOL, Motion::Hold, {"eyeHotspot_"}, false, 1},
      {T::PILL_TOOL, Motion::Hold, {"mouthHotspot"}, false, 0.6},
      {T::POOP_BIN_TOOL, Motion::Hold, {"poopHotspot"}, false, 0.6},
      {T::POLISH_TOOL, Motion::Hold, {"hooves_", "mouthHotspot"}, false, 0.3},
      {T::XRAY_TOOL, Motion::Hold, {"xrayHotspot"}, false, 0.3},
      {T::CAGE_TOOL, Motion::Hold, {"lockHotspot_"}, false, 0.6},
      {T::BANDAGE_TOOL, Motion::Hold, {"bandagesHotspot"}, false, 0.3},
      {T::MULTIPLE_BANDAGE_TOOL, Motion::Hold, {"bandagesHotspot_"}, false, 0.3},
      {T::PLASTER_TOOL, Motion::Hold, {"wound_"}, true, 0.3},
      {T::PLIER_TOOL, Motion::PullToTray, {"thistles_"}, true, 0.3},
  };
  return table;
}

const Row* rowOf(const std::string& tool) {
  for (const auto& row : rows())
    if (tool == row.tool) return &row;
  return nullptr;
}

// Rubs stay within reach of a small hand.
constexpr double RUB_STROKE = 35;
// Rubbing is quicker than carrying, still well within a child's reach.
constexpr double RUB_SPEED = 450;
constexpr double SWIPE_REACH = 70;
constexpr int STROKES = 4;
constexpr double SWIPE_SPEED = 700;
constexpr int SWIPES = 3;
constexpr std::size_t MOST_PARTS = 6;

bool shows(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return false;
  return true;
}

bool named(const rt::DisplayObject& o, const char* name) {
  const std::size_t n = std::strlen(name);
  if (name[n - 1] == '_') return o.name().rfind(name, 0) == 0;
  return o.name() == name || std::strcmp(o.className(), name) == 0;
}

void collect(const rt::DisplayObject& o, const Row& row, const char* name,
             std::vector<const rt::DisplayObject*>& out) {
  const auto* c = dynamic_cast<const rt::Container*>(&o);
  if (!c) return;
  for (const auto& child : c->children()) {
    if (named(*child, name)) {
      const bool byPrefix = name[std::strlen(name) - 1] == '_';
      if (!(byPrefix || row.whileShown) || shows(*child)) out.push_back(child.get());
      continue;
    }
    collect(*child, row, name, out);
  }
}

// The spots left for the tool, as the pet shows them: its open hint circles, else its parts.
std::vector<rt::Point> spotsLeft(const Row& row, const GenericCharacter& pet,
                                 const GenericTool* tool) {
  std::vector<rt::Point> spots;
  const auto helper =
      std::dynamic_pointer_cast<HelperComponent>(pet.getComponent(T::HELPER_COMPONENT));
  const auto hints =
      std::dynamic_pointer_cast<TutorialComponent>(pet.getComponent(T::TUTORIAL_COMPONENT));
  if (helper && hints && row.motion == Motion::Hold)
    for (const auto& quest : hints->getQuests(row.tool))
      for (const auto& circle : helper->openCircles(quest))
        spots.push_back(middleOf(*circle));
  if (!spots.empty() && std::strcmp(row.tool, T::MULTIPLE_BANDAGE_TOOL) != 0) return spots;
  spots.clear();
  std::vector<const rt::DisplayObject*> parts;
  if (const auto* set = dynamic_cast<const MultipleBandageTool*>(tool)) {
    // The pieces of the set in hand go on that set's place, which is never drawn itself (its
    // ghost shows it while the set is out).
    const std::string place = "bandagesHotspot_" + std::to_string(set->getBandageID());
    collect(pet, Row{.tool = row.tool, .motion = row.motion, .parts = {}, .whileShown = false},
            place.c_str(), parts);
  } else {
    for (const char* name : row.parts)
      collect(pet, row, name, parts);
  }
  for (const auto* part : parts)
    spots.push_back(middleOf(*part));
  if (spots.size() > MOST_PARTS) spots.resize(MOST_PARTS);
  return spots;
}

void rubOver(rt::Point at, double stroke, std::vector<TutorialPointer::Step>& path) {
  path.push_back({at});
  for (int i = 0; i < STROKES; ++i) {
    const double side = i % 2 == 0 ? -1 : 1;
    path.push_back({{at.x + side * stroke, at.y + (i % 2) * 6}, RUB_SPEED});
  }
  path.push_back({at});
}

}  // namespace

rt::Point middleOf(const rt::DisplayObject& object) {
  const double scale = AppData::getInstance()->appScaleY;
  const rt::Rect b = object.getBounds(nullptr);
  if (b.empty) {
    const rt::Point p = object.localToGlobal({0, 0});
    return {p.x / scale, p.y / scale};
  }
  return {(b.x + b.width / 2) / scale, (b.y + b.height / 2) / scale};
}

Gesture tap(rt::Point at) {
  return Gesture{.down = at, .path = {}, .hold = 0.2};
}

std::optional<Gesture> useTool(const std::string& toolKey, rt::Point from,
                               const GenericCharacter& pet, const GenericTool* tool) {
  const Row* row = rowOf(toolKey);
  if (!row) return std::nullopt;
  const auto spots = spotsLeft(*row, pet, tool);
  if (spots.empty()) return std::nullopt;
  Gesture g{.down = from, .path = {}, .hold = row->hold};
  switch (row->motion) {
    case Motion::Hold:
      g.path.push_back({spots.front()});
      break;
    case Motion::PullToTray:
      g.path.push_back({spots.front()});
      g.path.push_back({{AppData::NEW_WIDTH / 2, DESIGN_HEIGHT - 60}});
      break;
    case Motion::Rub:
      for (const auto& spot : spots)
        rubOver(spot, RUB_STROKE, g.path);
      break;
    case Motion::Swipe: {
      const rt::Point ice = spots.front();
      const double reach = SWIPE_REACH;
      for (int i = 0; i < SWIPES; ++i) {
        g.path.push_back({{ice.x + reach, ice.y}});
        g.path.push_back({{ice.x - reach, ice.y}, SWIPE_SPEED});
      }
      break;
    }
  }
  return g;
}

}  // namespace carehints
