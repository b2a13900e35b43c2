#include "states/levelstates/CareToolDispatch.h"

#include <utility>

#include "characters/GenericCharacter.h"
#include "components/ToolContact.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/BruiseComponent.h"
#include "components/charactercomps/CageComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/DirtCheckerComponent.h"
#include "components/charactercomps/EyeDropsComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/FrozenComponent.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/IcebergComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/charactercomps/PolishComponent.h"
#include "components/charactercomps/PoopComponent.h"
#include "components/charactercomps/ShineComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/TutorialComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WhiskersComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "states/levelstates/CarePetParts.h"
#include "states/levelstates/CareState.h"
#include "tools/BandageTool.h"
#include "tools/CagePlierTool.h"
#include "tools/CoolerTool.h"
#include "tools/EyeDropsTool.h"
#include "tools/HammerTool.h"
#include "tools/MultipleBandageTool.h"
#include "tools/PillTool.h"
#include "tools/PlasterTool.h"
#include "tools/PlierTool.h"
#include "tools/PolishTool.h"
#include "tools/PoopBinTool.h"
#include "tools/SeringeTool.h"
#include "tools/SprayingTool.h"
#include "tools/ThermometerTool.h"
#include "tools/XrayTool.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

// The cage cutter opens again this long after each snap.
constexpr double CUTTER_REOPEN = 0.2;

bool moved(rt::Point p, rt::Point before) {
  return p.x != before.x || p.y != before.y;
}

}  // namespace

void CareState::update(double dt) {
  CareToolDispatch::update(*this, dt);
}

using D = CareToolDispatch;

const D::Row D::rows[] = {
    {T::SPONGE_TOOL, nullptr, &D::sponge},
    {T::SHOWER_TOOL, nullptr, &D::as<SprayingTool, &D::shower>},
    {T::TOWEL_TOOL, nullptr, &D::towel},
    {T::BLOWER_TOOL, nullptr, &D::as<SprayingTool, &D::blower>},
    {T::HAMMER_TOOL, nullptr, &D::as<HammerTool, &D::hammer>},
    {T::EYE_WIPE_TOOL, Q::QUEST_EYE_WIPE, &D::eyeWipe},
    {T::THERMO_TOOL, nullptr, &D::as<ThermometerTool, &D::thermometer>},
    {T::PILL_TOOL, nullptr, &D::as<PillTool, &D::pill>},
    {T::POOP_BIN_TOOL, nullptr, &D::as<PoopBinTool, &D::poopBin>},
    {T::FLEA_SPRAY_TOOL, nullptr, &D::as<SprayingTool, &D::fleaSpray>},
    {T::CREAM_TOOL, Q::QUEST_CREAM, &D::as<ArtTool, &D::cream>},
    {T::SHINE_SPRAY_TOOL, nullptr, &D::as<SprayingTool, &D::shineSpray>},
    {T::STRAIGHTENER_TOOL, nullptr, &D::as<ArtTool, &D::straightener>},
    {T::DISINFECTION_TOOL, Q::QUEST_DISINFECTION, &D::disinfection},
    {T::EYE_DROPS_TOOL, Q::QUEST_EYE_DROPS, &D::as<EyeDropsTool, &D::eyeDrops>},
    {T::COOLER_TOOL, Q::QUEST_DISINFECTION, &D::as<CoolerTool, &D::cooler>},
    {T::SERINGE_TOOL, Q::QUEST_INJECTION, &D::as<SeringeTool, &D::syringe>},
    {T::BANDAGE_TOOL, nullptr, &D::as<BandageTool, &D::bandage>},
    {T::MULTIPLE_BANDAGE_TOOL, nullptr, &D::as<MultipleBandageTool, &D::multipleBandage>},
    {T::PLASTER_TOOL, Q::QUEST_PLASTERS, &D::as<PlasterTool, &D::plaster>},
    {T::XRAY_TOOL, Q::QUEST_XRAY, &D::as<XrayTool, &D::xray>},
    {T::PLIER_TOOL, nullptr, &D::as<PlierTool, &D::pliers>},
    {T::CAGE_TOOL, Q::QUEST_CAGE, &D::as<CagePlierTool, &D::cageCutter>},
    {T::POLISH_TOOL, nullptr, &D::as<PolishTool, &D::polish>},
};

const D::Row* D::rowOf(const std::string& tool) {
  for (const Row& row : rows)
    if (tool == row.tool) return &row;
  return nullptr;
}

void D::update(CareState& state, double dt) {
  if (state.tutorial) state.tutorial->update(dt);
  if (!state.currentTool) return;
  CareToolDispatch frame(state, state.currentTool, dt);
  const Row* row = rowOf(frame.tool_->getID());
  const bool ends = row && (frame.*(row->step))();
  // The circles pulse only in the pet's own frame, so a row's quest is named only to a frame that
  // goes on to it; a plaster tool with no plaster in hand ends its frame first and names none.
  if (const auto helper = petPart<HelperComponent>(frame.pet_, T::HELPER_COMPONENT))
    helper->setCurrentHelperID(!ends && row && row->hint ? row->hint : Q::QUEST_NONE);
  if (!ends && frame.pet_) frame.pet_->update(dt);
}

CareToolDispatch::CareToolDispatch(CareState& state, std::shared_ptr<GenericTool> tool, double dt)
    : state_(state), tool_(std::move(tool)), pet_(state.character), dt_(dt) {}

template <class Tool, bool (D::*step)(Tool&)>
bool D::as() {
  auto* tool = dynamic_cast<Tool*>(tool_.get());
  return tool && (this->*step)(*tool);
}

rt::Point D::point() const {
  return tool_->getPoint();
}

void D::stopHint() const {
  if (state_.tutorial) state_.tutorial->stopTutorial();
}

bool D::idleRunsOut(const char* doneQuest) {
  state_.toolCounter -= dt_;
  if (doneQuest && pet_->checkQuest(doneQuest)) state_.toolCounter = -1;
  if (state_.toolCounter >= 0) return false;
  state_.toolCounter = state_.defaultCounter;
  return true;
}

void D::putAwayWaiting() {
  state_.releaseTool();
  tool_->pointer().mouseDown.remove(state_.tempClick);
}

bool D::sponge() {
  if (const auto bathing = petPart<ShoweringComponent>(pet_, T::BATHING_COMPONENT)) {
    auto p = point();
    bathing->addBubble(p);
  }
  if (const auto dirt = petPart<DirtCheckerComponent>(pet_, T::DIRT_CHECKER_COMPONENT))
    dirt->checkDirt();
  return true;
}

bool D::shower(SprayingTool& tool) {
  tool.update(dt_);
  const auto water = tool.getHotspot();
  if (!water) return true;
  if (const auto bathing = petPart<ShoweringComponent>(pet_, T::BATHING_COMPONENT))
    bathing->clearBubbles(*water);
  if (const auto wetting = petPart<WettingComponent>(pet_, T::WETTING_COMPONENT))
    wetting->doWash(*water);
  return true;
}

bool D::towel() {
  const auto p = point();
  if (const auto wetting = petPart<WettingComponent>(pet_, T::WETTING_COMPONENT)) {
    if (moved(p, state_.auxPt2))
      wetting->doWipe(point());
    else
      wetting->pauseSound();
  }
  state_.auxPt2 = p;
  return true;
}

bool D::blower(SprayingTool& tool) {
  tool.update(dt_);
  if (const auto wetting = petPart<WettingComponent>(pet_, T::WETTING_COMPONENT))
    wetting->doWipe(point());
  if (const auto frost = petPart<FrozenComponent>(pet_, T::FROST_COMPONENT)) frost->doWipe(point());
  return true;
}

bool D::hammer(HammerTool& tool) {
  const auto p = point();
  if (tool.swipes(p, dt_) && !tool.isAnimating) {
    stopHint();
    tool.animate();
    const auto ice = petPart<IcebergComponent>(pet_, T::ICEBERG_COMPONENT);
    if (ice && tool.getHotspot() && ice->breakIce(*tool.getHotspot(), true))
      tool.showIceParticles();
  }
  state_.auxPt2 = p;
  return true;
}

bool D::eyeWipe() {
  const auto p = point();
  if (const auto wipe = petPart<WipingComponent>(pet_, T::EYE_WIPE_COMPONENT)) {
    if (moved(p, state_.auxPt2))
      wipe->doWipe(point());
    else
      wipe->pauseSound();
  }
  state_.auxPt2 = p;
  return false;
}

bool D::thermometer(ThermometerTool& tool) {
  const auto thermo = petPart<ThermoComponent>(pet_, T::THERMO_COMPONENT);
  if (!thermo) return true;
  auto tip = tool.getHotspotPoint();
  const auto r = thermo->checkCollision(tip);
  if (ToolContact::counts(r)) {
    stopHint();
    tool.animate();
    tool.setCoords(*r);
  }
  return true;
}

bool D::pill(PillTool& tool) {
  const auto mouth = petPart<PillComponent>(pet_, T::PILL_COMPONENT);
  if (!mouth) return true;
  const auto r = mouth->doHeal(point());
  if (ToolContact::counts(r) && !mouth->pillTaken) {
    tool.setCoords(*r);
    stopHint();
    tool.animate();
  }
  return true;
}

bool D::poopBin(PoopBinTool& tool) {
  const auto pill = petPart<PillComponent>(pet_, T::PILL_COMPONENT);
  if (!pill || !pill->pillTaken) return true;
  const auto poop = petPart<PoopComponent>(pet_, T::POOP_BIN_COMPONENT);
  if (!poop) return true;
  const auto r = poop->wrapPoop(point());
  if (ToolContact::counts(r)) {
    tool.setCoords(*r);
    stopHint();
    tool.animate();
  }
  return true;
}

bool D::fleaSpray(SprayingTool& tool) {
  tool.update(dt_);
  const auto fleas = petPart<FleasComponent>(pet_, T::FLEAS_COMPONENT);
  if (!fleas || !tool.getHotspot()) return false;
  fleas->doSpray(*tool.getHotspot());
  if (fleas->sprayed && !fleas->tutDone) {
    stopHint();
    fleas->tutDone = true;
  }
  return false;
}

bool D::cream(ArtTool& tool) {
  tool.update(dt_);
  const auto cream = petPart<CreamComponent>(pet_, T::CREAM_COMPONENT);
  if (cream && tool.getHotspot()) cream->applyCream(*tool.getHotspot());
  return false;
}

bool D::shineSpray(SprayingTool& tool) {
  tool.update(dt_);
  const auto shine = petPart<ShineComponent>(pet_, T::SHINE_COMPONENT);
  if (!shine || !tool.getHotspot()) return false;
  shine->doSpray(*tool.getHotspot());
  auto p = point();
  shine->addShine(p);
  if (shine->sprayed && !shine->tutDone) {
    stopHint();
    shine->tutDone = true;
  }
  return false;
}

bool D::straightener(ArtTool& tool) {
  const auto whiskers = petPart<WhiskersComponent>(pet_, T::WHISKERS_COMPONENT);
  if (whiskers && tool.getHotspot()) whiskers->straightenWhiskers(*tool.getHotspot());
  if (!state_.tutorial || !state_.tutorial->isShowing) return true;
  if (const auto hints = petPart<TutorialComponent>(pet_, T::TUTORIAL_COMPONENT))
    if (pet_->checkQuest(hints->getQuest(tool.getID()))) stopHint();
  return true;
}

bool D::disinfection() {
  if (const auto infection = petPart<InfectionComponent>(pet_, T::INFECTION_COMPONENT))
    infection->doHeal(point());
  return false;
}

bool D::eyeDrops(EyeDropsTool& tool) {
  const auto eyes = petPart<EyeDropsComponent>(pet_, T::EYE_DROPS_COMPONENT);
  if (!eyes || !tool.getHotspot()) return false;
  if (tool.setPoints(eyes->canUseDrops(*tool.getHotspot()))) eyes->doSnap();
  return false;
}

bool D::cooler(CoolerTool& tool) {
  const auto bruise = petPart<BruiseComponent>(pet_, T::BRUISE_COMPONENT);
  if (!bruise) return false;
  const auto r = bruise->doHeal(point());
  if (ToolContact::counts(r)) {
    tool.animate();
    tool.setCoords(*r);
  }
  return false;
}

bool D::syringe(SeringeTool& tool) {
  const auto injection = petPart<InjectionComponent>(pet_, T::INJECTION_COMPONENT);
  if (!injection) return false;
  const auto r = injection->doInjection(point());
  if (ToolContact::counts(r)) {
    state_.toolCounter = state_.defaultCounter;
    tool.animate();
    tool.setCoords(*r);
  }
  if (!tool.isIdle || !idleRunsOut(Q::QUEST_INJECTION)) return false;
  putAwayWaiting();
  injection->reset();
  return true;
}

bool D::bandage(BandageTool& tool) {
  if (!tool.colorSelected || !tool.hasCurrentBandage()) return true;
  const auto bandages = petPart<BandagesComponent>(pet_, T::BANDAGES_COMPONENT);
  if (!bandages || !bandages->canBandage(point())) return false;
  bandages->doBandaging(point(), tool.getCurrentBandage());
  return true;
}

bool D::multipleBandage(MultipleBandageTool& tool) {
  if (!tool.colorSelected || !tool.hasCurrentBandage()) return true;
  const auto bandages = petPart<ChipBandagesComponent>(pet_, T::MULTIPLE_BANDAGES_COMPONENT);
  // Handing the piece over may move the tool on to its next set: the set is read first.
  const int set = tool.getBandageID();
  if (!bandages || !bandages->canBandage(point(), set)) return false;
  const auto piece = tool.getCurrentBandage();
  bandages->doBandaging(point(), set, piece);
  return true;
}

bool D::plaster(PlasterTool& tool) {
  if (!tool.hasCurrentBandage()) return true;
  const auto plasters = petPart<PlastersComponent>(pet_, T::PLASTERS_COMPONENT);
  if (plasters && plasters->canBandage(point())) {
    plasters->doBandaging(point(), tool.getCurrentBandage());
    tool.getMouseUp().removeAll();
    tool.reset();
    return true;
  }
  if (!tool.isIdle || !idleRunsOut()) return false;
  tool.isDisposable = true;
  state_.toolCounter = state_.defaultCounter;
  state_.releaseTool();
  return true;
}

bool D::xray(XrayTool& tool) {
  const auto bones = petPart<XrayComponent>(pet_, T::XRAY_COMPONENT);
  if (!bones || !bones->canXray(point())) return false;
  const auto r = bones->doXray(point());
  tool.setCurrentView(bones->getCurrentIteration());
  tool.animate();
  if (r) tool.setCoords(*r);
  return false;
}

bool D::pliers(PlierTool& tool) {
  const auto thistles = petPart<ThistlesComponent>(pet_, T::THISTLES_COMPONENT);
  const auto jaws = tool.getHotspot();
  if (!thistles || !jaws) return false;
  if (tool.opened && thistles->pullThistles(*jaws)) {
    tool.setThistle(thistles->getThistleType());
    tool.closePliers();
    thistles->removeThistle();
  }
  if (!tool.opened && tool.checkPlierInTray()) {
    tool.openPliers();
    tool.throwThistle();
    if (thistles->thistlesRemoved() && !thistles->particlesDisabled) {
      thistles->particlesDisabled = true;
      pet_->showParticles();
    }
  }
  return false;
}

bool D::cageCutter(CagePlierTool& tool) {
  const auto cage = petPart<CageComponent>(pet_, T::CAGE_COMPONENT);
  if (!cage || !tool.getHotspot() || !cage->doSnap(*tool.getHotspot())) return false;
  tool.openPliers();
  tool.closePliers();
  rt::anim::delayedCall(
      CUTTER_REOPEN, {std::static_pointer_cast<CagePlierTool>(tool_), &CagePlierTool::openPliers});
  return false;
}

bool D::polish(PolishTool& tool) {
  const auto hooves = petPart<PolishComponent>(pet_, T::HOOVES_COMPONENT);
  if (!hooves || !tool.getHotspot()) return true;
  const auto r = hooves->polishHooves(point(), *tool.getHotspot());
  if (ToolContact::counts(r)) {
    state_.toolCounter = state_.defaultCounter;
    if (!tool.isAnimating) {
      stopHint();
      tool.animate();
      tool.setCoords(*r);
    }
  }
  if (tool.isAnimating) tool.update(dt_);
  if (tool.isIdle && idleRunsOut(Q::QUEST_POLISH)) {
    putAwayWaiting();
    hooves->reset();
    pet_->checkQuests();
  }
  return true;
}
