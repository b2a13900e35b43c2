/*
 * Builds the set of treatment tools from one static table and hands them out by key. The
 * constructor fills the set through reset(), which later replaces it whole; getTool() reads the
 * current set and keys() reads the table. A pointer obtained before a reset still refers to a tool
 * of the dropped set, so fetch it again afterwards.
 */
#include "data/ToolsManager.h"

#include <functional>

#include "data/ToolsEnum.h"
#include "tools/AccesoriesTool.h"
#include "tools/AerosolTool.h"
#include "tools/BandageTool.h"
#include "tools/BlowerTool.h"
#include "tools/CagePlierTool.h"
#include "tools/ClothingTool.h"
#include "tools/CoolerTool.h"
#include "tools/CreamTool.h"
#include "tools/DisinfectionTool.h"
#include "tools/EyeDropsTool.h"
#include "tools/EyeWipeTool.h"
#include "tools/FleaSprayTool.h"
#include "tools/HammerTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PillTool.h"
#include "tools/PlasterTool.h"
#include "tools/PlierTool.h"
#include "tools/PolishTool.h"
#include "tools/PoopBinTool.h"
#include "tools/SeringeTool.h"
#include "tools/ShineSprayTool.h"
#include "tools/ShowerTool.h"
#include "tools/SpongeTool.h"
#include "tools/StraightenerTool.h"
#include "tools/ThermometerTool.h"
#include "tools/TowelTool.h"
#include "tools/XrayTool.h"

namespace {

struct Row {
  const char* key;
  std::function<std::shared_ptr<GenericTool>()> make;
};

// Gives all tool classes one signature for the table; T must derive from GenericTool and be
// default constructible.
template <class T>
std::shared_ptr<GenericTool> make() {
  return std::make_shared<T>();
}

const std::vector<Row>& table() {
  static const std::vector<Row> rows = {
      {ToolsEnum::SPONGE_TOOL, make<SpongeTool>},
      {ToolsEnum::SHOWER_TOOL, make<ShowerTool>},
      {ToolsEnum::TOWEL_TOOL, make<TowelTool>},
      {ToolsEnum::THERMO_TOOL, make<ThermometerTool>},
      {ToolsEnum::SERINGE_TOOL, make<SeringeTool>},
      {ToolsEnum::FLEA_SPRAY_TOOL, make<FleaSprayTool>},
      {ToolsEnum::DISINFECTION_TOOL, make<DisinfectionTool>},
      {ToolsEnum::BANDAGE_TOOL, make<BandageTool>},
      {ToolsEnum::MULTIPLE_BANDAGE_TOOL, make<MultipleBandageTool>},
      {ToolsEnum::ACCESORIES_TOOL, make<AccesoriesTool>},
      {ToolsEnum::CLOTHES_TOOL, make<ClothingTool>},
      {ToolsEnum::PLIER_TOOL, make<PlierTool>},
      {ToolsEnum::XRAY_TOOL, make<XrayTool>},
      {ToolsEnum::STRAIGHTENER_TOOL, make<StraightenerTool>},
      {ToolsEnum::PLASTER_TOOL, make<PlasterTool>},
      {ToolsEnum::POLISH_TOOL, make<PolishTool>},
      {ToolsEnum::SHINE_SPRAY_TOOL, make<ShineSprayTool>},
      {ToolsEnum::COOLER_TOOL, make<CoolerTool>},
      {ToolsEnum::CREAM_TOOL, make<CreamTool>},
      {ToolsEnum::CAGE_TOOL, make<CagePlierTool>},
      {ToolsEnum::EYE_DROPS_TOOL, make<EyeDropsTool>},
      {ToolsEnum::EYE_WIPE_TOOL, make<EyeWipeTool>},
      {ToolsEnum::PILL_TOOL, make<PillTool>},
      {ToolsEnum::POOP_BIN_TOOL, make<PoopBinTool>},
      {ToolsEnum::HAMMER_TOOL, make<HammerTool>},
      {ToolsEnum::BLOWER_TOOL, make<BlowerTool>},
      {ToolsEnum::AEROSOL_TOOL, make<AerosolTool>},
  };
  return rows;
}

}  // namespace

ToolsManager::ToolsManager(rt::SingletonKey) {
  reset();
}

std::shared_ptr<ToolsManager> ToolsManager::getInstance() {
  return rt::Singleton<ToolsManager>::instance();
}

void ToolsManager::reset() {
  // The new set is built aside, so if a tool's constructor throws, tools_ is still the old set.
  std::map<std::string, std::shared_ptr<GenericTool>> fresh;
  for (const auto& row : table()) {
    auto tool = row.make();
    tool->id = row.key;
    // A key repeated in the table would leave just its last tool here, yet appear twice in keys().
    fresh[row.key] = std::move(tool);
  }
  // Runs before the old set is dropped, because others may still share those tools and keep them
  // alive. On the first call tools_ is empty and the loop does nothing.
  for (const auto& [key, old] : tools_)
    old->disconnect();
  tools_ = std::move(fresh);
}

std::shared_ptr<GenericTool> ToolsManager::getTool(const std::string& key) const {
  // find() leaves the map unchanged, where operator[] would insert a null entry for an unknown
  // key.
  const auto found = tools_.find(key);
  return found != tools_.end() ? found->second : nullptr;
}

std::vector<std::string> ToolsManager::keys() {
  std::vector<std::string> out;
  // Goes through the table because the map sorts its keys: there tool.drops_tool comes first, here
  // tools.sponge_tool.
  for (const auto& row : table())
    out.emplace_back(row.key);
  return out;
}
