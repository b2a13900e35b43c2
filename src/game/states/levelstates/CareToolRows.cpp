/*
 * Holds the table that gives the care tools their particular behaviour, as lambdas hung on the
 * hooks of a row, and the lookup that finds a row by tool key. The stage wraps the current tool in
 * a turn and calls a hook with it; the hook then asks the turn for the tool in its concrete class
 * and for the pet's component by key. In a typical contact step the component gets the pointer or
 * the tool's hotspot and answers with the spot touched, and the tool animates there. The rows hold
 * no state: what must outlast a frame lives in the tool, the component or behind the turn.
 */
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
#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "states/levelstates/CareToolRow.h"
#include "tools/AerosolTool.h"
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
using Turn = CareToolTurn;
using Release = CareToolRow::Release;

// The cage cutter opens again this long after each snap.
constexpr double CUTTER_REOPEN = 0.2;
// The pliers' tray slides away before the put-away.
constexpr double PLIERS_PUT_AWAY = 0.5;
// The aerosol stands at the bear's muzzle, measured from the pet's origin.
constexpr double AEROSOL_DX = 27;
// Both offsets are added once, in the aerosol's taken hook: a pet at (100, 200) gets the tool at
// (127, 282).
constexpr double AEROSOL_DY = 82;

// The comparison is exact, with no tolerance, so a shift of a fraction of a unit on one axis
// already counts as movement.
bool moved(rt::Point p, rt::Point before) {
  return p.x != before.x || p.y != before.y;
}

// A condition the pet has and has not got over yet; a pet without it is never held back by it.
template <class C>
bool lacking(const Turn& t, const char* key, bool (C::*done)() const) {
  const auto part = t.part<C>(key);
  // The null test must stay on the left, as the right side dereferences the component. The getter
  // arrives as a pointer to member, so C is deduced from it and a caller names just the key and
  // the getter, which have to belong to the same component class.
  return part && !((*part).*done)();
}

// The pill flies to the spot it touched and the bag wraps there: each takes the spot before it
// plays, and the hint has done its work.
template <class Tool>
void playAt(Turn& t, Tool& tool, rt::Point spot) {
  tool.setCoords(spot);
  t.stopHint();
  tool.animate();
}

// One star burst per visit for a spray or the sponge, once its work shows.
void burstOnce(Turn& t, bool shows, bool& disabled) {
  // The flag is the component's own, taken by reference, so the burst is remembered after the tool
  // has gone back to the shelf. When nothing shows yet the flag stays untouched, and a later
  // release can still burst.
  if (!shows || disabled) return;
  t.pet()->showParticles();
  disabled = true;
}

// Rubbing tools act only on a frame in which they moved; held still they fall silent.
template <class C>
bool rub(Turn& t, const char* key) {
  const auto p = t.point();
  if (const auto part = t.part<C>(key)) {
    if (moved(p, t.lastPoint()))
      part->doWipe(t.point());
    else
      part->pauseSound();
  }
  // Stored even if the pet lacks the component or the pointer stood still, so that the next frame
  // compares with this one. Going from (10, 10) to (12, 10) wipes; another frame at (12, 10)
  // pauses the sound.
  t.setLastPoint(p);
  return true;
}

// A carried bandage piece lets every press through to what lies under it, so a press on the shelf
// takes the item there; the piece is laid by where it is, not by a press.
void passPressesThrough(Turn& t) {
  t.tool().setPointerThrough(true);
}

// Release hook shared by the towel and the eye wipe. While rubbing, the sound is paused in a frame
// where the tool stands still, so a tool let go in mid-stroke needs this pause, or its sound could
// go on after the put-away.
template <class C>
Release pauseSound(Turn& t, const char* key) {
  if (const auto part = t.part<C>(key)) part->pauseSound();
  return Release::PutAway;
}

// Designated initialisers must follow the order of the fields in CareToolRow, and a field left out
// keeps its default. The lambdas must capture nothing, since that is what lets them convert to the
// plain function pointers of the row.
const CareToolRow kRows[] = {
    {.tool = T::SPONGE_TOOL,
     .step =
         [](Turn& t) {
           if (const auto bathing = t.part<ShoweringComponent>(T::BATHING_COMPONENT)) {
             auto p = t.point();
             bathing->addBubble(p);
           }
           if (const auto dirt = t.part<DirtCheckerComponent>(T::DIRT_CHECKER_COMPONENT))
             dirt->checkDirt();
           return true;
         },
     .released =
         [](Turn& t) {
           // Soap and dirt are judged when the sponge is let go, not while it rubs, so the stars
           // come at the end of a stroke and at most once for the component's flag.
           if (const auto dirt = t.part<DirtCheckerComponent>(T::DIRT_CHECKER_COMPONENT))
             burstOnce(t, dirt->isSoapAndDirt(), dirt->particlesDisabled);
           return Release::PutAway;
         }},

    {.tool = T::SHOWER_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<SprayingTool>();
           // The turn gives null when the tool is not of the class asked for. Returning false then
           // lets the pet's own frame run as if no tool were at work; the same guard opens many of
           // the steps below.
           if (!tool) return false;
           tool->update(t.dt());
           const auto water = tool->getHotspot();
           // The hotspot is optional. Without one no bubble is cleared and nothing is washed, yet
           // the frame still ends here, unlike the flea and shine sprays, which return false.
           if (!water) return true;
           if (const auto bathing = t.part<ShoweringComponent>(T::BATHING_COMPONENT))
             bathing->clearBubbles(*water);
           if (const auto wetting = t.part<WettingComponent>(T::WETTING_COMPONENT))
             wetting->doWash(*water);
           return true;
         }},

    {.tool = T::TOWEL_TOOL,
     .prepared =
         [](Turn& t) {
           // The wetting component is worked by the blower too, so the towel sets its own wiping
           // sound while it is being prepared, before its first rub.
           if (const auto wetting = t.part<WettingComponent>(T::WETTING_COMPONENT))
             wetting->setWipeSoundString(SoundBootstrap::SOUND_WIPE);
         },
     .step = [](Turn& t) { return rub<WettingComponent>(t, T::WETTING_COMPONENT); },
     .released = [](Turn& t) { return pauseSound<WettingComponent>(t, T::WETTING_COMPONENT); }},

    {.tool = T::BLOWER_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<SprayingTool>();
           if (!tool) return false;
           tool->update(t.dt());
           // The blower wipes at the pointer in each frame, moving or still, where the towel needs
           // movement. Wetness and frost are handled independently, so a pet may have either, both
           // or neither.
           if (const auto wetting = t.part<WettingComponent>(T::WETTING_COMPONENT))
             wetting->doWipe(t.point());
           if (const auto frost = t.part<FrozenComponent>(T::FROST_COMPONENT))
             frost->doWipe(t.point());
           return true;
         }},

    {.tool = T::HAMMER_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<HammerTool>();
           if (!tool) return false;
           const auto p = t.point();
           // The swipe test stands first so that it receives the point and the time step even
           // while the hammer is animating. With the operands swapped, the frames of the animation
           // would be missing from what it sees.
           if (tool->swipes(p, t.dt()) && !tool->isAnimating) {
             t.stopHint();
             tool->animate();
             const auto ice = t.part<IcebergComponent>(T::ICEBERG_COMPONENT);
             // The hammer swings on a swipe through empty air as well; the ice particles need a
             // hotspot and a blow that breakIce reports as a hit. The hotspot is tested before it
             // is dereferenced.
             if (ice && tool->getHotspot() && ice->breakIce(*tool->getHotspot(), true))
               tool->showIceParticles();
           }
           t.setLastPoint(p);
           return true;
         }},

    {.tool = T::EYE_WIPE_TOOL,
     .hint = Q::QUEST_EYE_WIPE,
     .step =
         [](Turn& t) {
           // The result of rub is dropped on purpose of the return below: rub answers true, which
           // would end the frame, while the eye wipe lets the pet's own frame run.
           rub<WipingComponent>(t, T::EYE_WIPE_COMPONENT);
           return false;
         },
     .released = [](Turn& t) { return pauseSound<WipingComponent>(t, T::EYE_WIPE_COMPONENT); }},

    {.tool = T::THERMO_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<ThermometerTool>();
           if (!tool) return false;
           const auto thermo = t.part<ThermoComponent>(T::THERMO_COMPONENT);
           if (!thermo) return true;
           auto tip = tool->getHotspotPoint();
           const auto r = thermo->checkCollision(tip);
           // The spot may be dereferenced once counts has accepted it. Here the animation starts
           // before the coordinates are set, the reverse of playAt, so that helper is not a
           // drop-in replacement.
           if (ToolContact::counts(r)) {
             t.stopHint();
             tool->animate();
             tool->setCoords(*r);
           }
           return true;
         },
     .action =
         [](Turn& t) {
           if (const auto thermo = t.part<ThermoComponent>(T::THERMO_COMPONENT))
             if (const auto& mouth = thermo->getHotspot())
               t.pet()->showParticles(mouth->x(), mouth->y());
         },
     .completed =
         [](Turn& t) {
           t.putAway();
           if (const auto thermo = t.part<ThermoComponent>(T::THERMO_COMPONENT)) thermo->reset();
         }},

    {.tool = T::PILL_TOOL,
     .refused =
         [](Turn& t) {
           // One unfinished condition is enough to refuse the pill. Dirt and wetness are two
           // getters of the same component, so a pet that has been washed but not dried passes the
           // second test and is refused by the third.
           return lacking(t, T::CAGE_COMPONENT, &CageComponent::getComplete) ||
                  lacking(t, T::WETTING_COMPONENT, &WettingComponent::getDirtComplete) ||
                  lacking(t, T::WETTING_COMPONENT, &WettingComponent::getWetComplete) ||
                  lacking(t, T::EYE_DROPS_COMPONENT, &EyeDropsComponent::getComplete) ||
                  lacking(t, T::EYE_WIPE_COMPONENT, &WipingComponent::getComplete) ||
                  lacking(t, T::THISTLES_COMPONENT, &ThistlesComponent::getComplete);
         },
     .step =
         [](Turn& t) {
           auto* tool = t.as<PillTool>();
           if (!tool) return false;
           const auto mouth = t.part<PillComponent>(T::PILL_COMPONENT);
           if (!mouth) return true;
           const auto r = mouth->doHeal(t.point());
           // Healing is still asked for in each frame over the mouth; pillTaken keeps a further
           // contact from starting the animation again once it is set.
           if (ToolContact::counts(r) && !mouth->pillTaken) playAt(t, *tool, *r);
           return true;
         },
     .completed =
         [](Turn& t) {
           if (const auto pill = t.part<PillComponent>(T::PILL_COMPONENT)) pill->endHeal();
           t.putAway();
         }},

    {.tool = T::POOP_BIN_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<PoopBinTool>();
           if (!tool) return false;
           const auto pill = t.part<PillComponent>(T::PILL_COMPONENT);
           // The bag depends on the pill: until the pill component says the pill was taken, the
           // bag does nothing but end the frame. A pet without a pill component therefore gets no
           // wrapping at all.
           if (!pill || !pill->pillTaken) return true;
           const auto poop = t.part<PoopComponent>(T::POOP_BIN_COMPONENT);
           if (!poop) return true;
           const auto r = poop->wrapPoop(t.point());
           if (ToolContact::counts(r)) playAt(t, *tool, *r);
           return true;
         },
     .completed =
         [](Turn& t) {
           if (const auto poop = t.part<PoopComponent>(T::POOP_BIN_COMPONENT)) poop->endPoop();
           t.putAway();
         }},

    {.tool = T::FLEA_SPRAY_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<SprayingTool>();
           if (!tool) return false;
           tool->update(t.dt());
           const auto fleas = t.part<FleasComponent>(T::FLEAS_COMPONENT);
           if (!fleas || !tool->getHotspot()) return false;
           fleas->doSpray(*tool->getHotspot());
           // tutDone is kept on the component, so the hint is stopped in the first frame that
           // finds the fleas sprayed and left alone in the frames after it.
           if (fleas->sprayed && !fleas->tutDone) {
             t.stopHint();
             fleas->tutDone = true;
           }
           return false;
         },
     .released =
         [](Turn& t) {
           if (const auto fleas = t.part<FleasComponent>(T::FLEAS_COMPONENT)) {
             // The fleas are hidden on each release, sprayed or not; the star burst additionally
             // needs the sprayed flag.
             fleas->hideFleas();
             burstOnce(t, fleas->sprayed, fleas->particlesDisabled);
           }
           return Release::PutAway;
         }},

    {.tool = T::CREAM_TOOL,
     .hint = Q::QUEST_CREAM,
     .refused =
         [](Turn& t) { return lacking(t, T::THISTLES_COMPONENT, &ThistlesComponent::getComplete); },
     .step =
         [](Turn& t) {
           auto* tool = t.as<ArtTool>();
           if (!tool) return false;
           tool->update(t.dt());
           const auto cream = t.part<CreamComponent>(T::CREAM_COMPONENT);
           if (cream && tool->getHotspot()) cream->applyCream(*tool->getHotspot());
           return false;
         }},

    {.tool = T::SHINE_SPRAY_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<SprayingTool>();
           if (!tool) return false;
           tool->update(t.dt());
           const auto shine = t.part<ShineComponent>(T::SHINE_COMPONENT);
           if (!shine || !tool->getHotspot()) return false;
           shine->doSpray(*tool->getHotspot());
           // Two different points are in use: the spray acts at the tool's hotspot, while the
           // shine is added at the pointer.
           auto p = t.point();
           shine->addShine(p);
           if (shine->sprayed && !shine->tutDone) {
             t.stopHint();
             shine->tutDone = true;
           }
           return false;
         },
     .released =
         [](Turn& t) {
           if (const auto shine = t.part<ShineComponent>(T::SHINE_COMPONENT))
             burstOnce(t, shine->sprayed, shine->particlesDisabled);
           return Release::PutAway;
         }},

    {.tool = T::STRAIGHTENER_TOOL,
     .step =
         [](Turn& t) {
           auto* tool = t.as<ArtTool>();
           if (!tool) return false;
           const auto whiskers = t.part<WhiskersComponent>(T::WHISKERS_COMPONENT);
           if (whiskers && tool->getHotspot()) whiskers->straightenWhiskers(*tool->getHotspot());
           // The quest is looked up and checked just while the hint shows. Unlike the sprays,
           // which stop the hint when their work begins, this one keeps it until the quest tied to
           // the tool is done.
           if (!t.hintShowing()) return true;
           if (const auto hints = t.part<TutorialComponent>(T::TUTORIAL_COMPONENT))
             if (t.pet()->checkQuest(hints->getQuest(tool->getID()))) t.stopHint();
           return true;
         }},

    {.tool = T::DISINFECTION_TOOL,
     .hint = Q::QUEST_DISINFECTION,
     .step =
         [](Turn& t) {
           if (const auto infection = t.part<InfectionComponent>(T::INFECTION_COMPONENT))
             infection->doHeal(t.point());
           return false;
         }},

    {.tool = T::EYE_DROPS_TOOL,
     .hint = Q::QUEST_EYE_DROPS,
     .step =
         [](Turn& t) {
           auto* tool = t.as<EyeDropsTool>();
           if (!tool) return false;
           const auto eyes = t.part<EyeDropsComponent>(T::EYE_DROPS_COMPONENT);
           if (!eyes || !tool->getHotspot()) return false;
           // The tool has the last word: the component's answer goes into setPoints, and the eyes
           // snap only if the tool accepts it.
           if (tool->setPoints(eyes->canUseDrops(*tool->getHotspot()))) eyes->doSnap();
           return false;
         },
     .completed = [](Turn& t) { t.putAway(); }},

    {.tool = T::COOLER_TOOL,
     .hint = Q::QUEST_DISINFECTION,
     .step =
         [](Turn& t) {
           auto* tool = t.as<CoolerTool>();
           if (!tool) return false;
           const auto bruise = t.part<BruiseComponent>(T::BRUISE_COMPONENT);
           if (!bruise) return false;
           const auto r = bruise->doHeal(t.point());
           if (ToolContact::counts(r)) {
             tool->animate();
             tool->setCoords(*r);
           }
           return false;
         },
     .completed = [](Turn& t) { t.putAway(); }},

    {.tool = T::SERINGE_TOOL,
     .hint = Q::QUEST_INJECTION,
     .step =
         [](Turn& t) {
           auto* tool = t.as<SeringeTool>();
           if (!tool) return false;
           const auto injection = t.part<InjectionComponent>(T::INJECTION_COMPONENT);
           if (!injection) return false;
           const auto r = injection->doInjection(t.point());
           if (ToolContact::counts(r)) {
             // A touch restarts the idle clock, so the time until the put-away counts from the
             // last contact, not from the moment the syringe was taken.
             t.restartIdle();
             tool->animate();
             tool->setCoords(*r);
           }
           // The idle clock is consulted only while the syringe is idle, because the first test
           // short-circuits the second. Once the time is up the tool is put away and the component
           // reset; the tool pointer is not used after that.
           if (!tool->isIdle || !t.idleRunsOut(Q::QUEST_INJECTION)) return false;
           t.putAwayWaiting();
           injection->reset();
           return true;
         },
     .completed =
         [](Turn& t) {
           // A finished injection does not put the syringe away. The clock starts afresh and the
           // tool listens for a press, so it can be taken up again or be put away by the idle test
           // in the step.
           t.restartIdle();
           t.waitForPress();
         },
     .rearmed =
         [](Turn& t) {
           if (const auto injection = t.part<InjectionComponent>(T::INJECTION_COMPONENT))
             injection->reset();
         }},

    {.tool = T::BANDAGE_TOOL,
     .refused =
         [](Turn& t) {
           // The last two tests do more than refuse a press: they guarantee the tool class and the
           // component that the prepared hook uses without checking. Removing either would let a
           // null pointer through to it.
           return lacking(t, T::INFECTION_COMPONENT, &InfectionComponent::getHealed) ||
                  t.consoleOpen() || lacking(t, T::XRAY_COMPONENT, &XrayComponent::areBonesFixed) ||
                  !t.as<BandageTool>() || !t.part<BandagesComponent>(T::BANDAGES_COMPONENT);
         },
     .prepared =
         [](Turn& t) {
           auto* tool = t.as<BandageTool>();
           const auto bandages = t.part<BandagesComponent>(T::BANDAGES_COMPONENT);
           tool->setBandages(bandages->getBandages());
           t.unlockShelf();
           // Without a chosen colour the console opens and no ghost bandages are shown yet; with
           // one already chosen the ghosts appear at once and the console stays shut.
           if (!tool->colorSelected)
             t.openColourConsole();
           else
             bandages->showGhostBandages();
         },
     .taken = [](Turn& t) { passPressesThrough(t); },
     .step =
         [](Turn& t) {
           auto* tool = t.as<BandageTool>();
           if (!tool) return false;
           // With no colour or no piece in hand the frame ends here. With a piece held away from a
           // place it fits, the step returns false and the pet's own frame goes on.
           if (!tool->colorSelected || !tool->hasCurrentBandage()) return true;
           const auto bandages = t.part<BandagesComponent>(T::BANDAGES_COMPONENT);
           if (!bandages || !bandages->canBandage(t.point())) return false;
           bandages->doBandaging(t.point(), tool->getCurrentBandage());
           return true;
         },
     .completed =
         [](Turn& t) {
           if (const auto bandages = t.part<BandagesComponent>(T::BANDAGES_COMPONENT))
             bandages->hideGhostBandages();
           // Completion does not put this tool away, so the quest check that deactivateTool would
           // make has to be made here.
           if (t.pet()) t.pet()->checkQuests();
         },
     // The bandage stays in play until it is laid on the pet or another item is taken.
     .released = [](Turn&) { return Release::Kept; }},

    {.tool = T::MULTIPLE_BANDAGE_TOOL,
     .refused =
         [](Turn& t) {
           if (lacking(t, T::XRAY_COMPONENT, &XrayComponent::areBonesFixed) || t.consoleOpen())
             return true;
           if (lacking(t, T::CREAM_COMPONENT, &CreamComponent::getComplete)) return true;
           auto* tool = t.as<MultipleBandageTool>();
           const auto bandages = t.part<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT);
           // The set for the current bandage id must exist, not just the component, because the
           // prepared hook hands that set to the tool unchecked.
           return !tool || !bandages || !bandages->getBandages(tool->getBandageID());
         },
     .prepared =
         [](Turn& t) {
           auto* tool = t.as<MultipleBandageTool>();
           const auto bandages = t.part<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT);
           tool->setBandages(bandages->getBandages(tool->getBandageID()));
           t.unlockShelf();
           if (!tool->colorSelected)
             t.openMultiColourConsole();
           else
             bandages->showGhostBandages(tool->getBandageID());
         },
     .taken = [](Turn& t) { passPressesThrough(t); },
     .step =
         [](Turn& t) {
           auto* tool = t.as<MultipleBandageTool>();
           if (!tool) return false;
           if (!tool->colorSelected || !tool->hasCurrentBandage()) return true;
           const auto bandages = t.part<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT);
           // Handing the piece over may move the tool on to its next set: the set is read first.
           const int set = tool->getBandageID();
           if (!bandages || !bandages->canBandage(t.point(), set)) return false;
           const auto piece = tool->getCurrentBandage();
           bandages->doBandaging(t.point(), set, piece);
           return true;
         },
     // A set is finished: the hand points at the next item to take.
     .action = [](Turn& t) { t.showShelfHint(); },
     .completed =
         [](Turn& t) {
           // The row has no release hook, so letting go puts the tool away, where the single
           // bandage stays in play. Completion itself only hides the ghosts and checks the quests.
           if (const auto bandages = t.part<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT))
             bandages->hideGhostBandages();
           if (t.pet()) t.pet()->checkQuests();
         }},

    {.tool = T::PLASTER_TOOL,
     .hint = Q::QUEST_PLASTERS,
     .refused =
         [](Turn& t) {
           // The plaster waits for getComplete, while the bandage asks the same component for
           // getHealed, so the two tools need not become available at the same moment.
           return lacking(t, T::INFECTION_COMPONENT, &InfectionComponent::getComplete);
         },
     .prepared = [](Turn& t) { t.openPlasterConsole(); },
     .step =
         [](Turn& t) {
           auto* tool = t.as<PlasterTool>();
           if (!tool) return false;
           if (!tool->hasCurrentBandage()) return true;
           const auto plasters = t.part<PlastersComponent>(T::PLASTERS_COMPONENT);
           if (plasters && plasters->canBandage(t.point())) {
             plasters->doBandaging(t.point(), tool->getCurrentBandage());
             // The release listener goes once the plaster is on. Otherwise letting go would run
             // the release hook for a plaster already used up; onStageRelease looks for the same
             // listener and so stays quiet too.
             tool->getMouseUp().removeAll();
             tool->reset();
             // Let go onto a wound, it went on there: nothing is left lying to take up again.
             tool->isIdle = false;
             t.stopWaiting();
             return true;
           }
           if (!tool->isIdle || !t.idleRunsOut()) return false;
           // Must be set before the release, since the release hook reads it. For a plaster left
           // off the wounds until its time is up, the flag skips the waiting branch and leads to
           // PutAway; without it the plaster would lock the shelf and wait again.
           tool->isDisposable = true;
           t.restartIdle();
           t.release();
           return true;
         },
     .completed =
         [](Turn& t) {
           // Completion does not put the tool away, so a shelf locked by a plaster that had been
           // left waiting is freed here.
           t.unlockShelf();
           // The last plaster may be the last quest; the pet cures only once however often it is
           // asked.
           if (t.pet()) t.pet()->checkQuests();
         },
     .released =
         [](Turn& t) {
           auto* plaster = t.as<PlasterTool>();
           if (plaster && !plaster->isDisposable) {
             // Let go off the wounds: the plaster waits where it fell.
             t.lockShelf();
             plaster->isIdle = true;
             plaster->deactivate();
             t.restartIdle();
             t.waitForPress();
             // Kept makes releaseTool return before deactivateTool, so the plaster remains the
             // current tool while it waits.
             return Release::Kept;
           }
           if (plaster) plaster->isIdle = false;
           t.restartIdle();
           return Release::PutAway;
         }},

    {.tool = T::XRAY_TOOL,
     .hint = Q::QUEST_XRAY,
     .prepared =
         [](Turn& t) {
           const auto xray = t.part<XrayComponent>(T::XRAY_COMPONENT);
           if (auto* tool = t.as<XrayTool>(); tool && xray) tool->setViews(xray->getXrays());
         },
     .step =
         [](Turn& t) {
           auto* tool = t.as<XrayTool>();
           if (!tool) return false;
           const auto bones = t.part<XrayComponent>(T::XRAY_COMPONENT);
           if (!bones || !bones->canXray(t.point())) return false;
           const auto r = bones->doXray(t.point());
           // The view is picked after doXray, so it follows the iteration the component has
           // reached by then. The tool animates even when no spot comes back; the coordinates are
           // changed only if there is one.
           tool->setCurrentView(bones->getCurrentIteration());
           tool->animate();
           if (r) tool->setCoords(*r);
           return false;
         },
     // A bone but the last: the x-ray waits where it snapped until pressed again.
     .action =
         [](Turn& t) {
           if (const auto xray = t.part<XrayComponent>(T::XRAY_COMPONENT)) xray->completeXray();
           t.waitForPress();
         },
     .completed =
         [](Turn& t) {
           if (const auto xray = t.part<XrayComponent>(T::XRAY_COMPONENT)) xray->completeXray();
           t.putAway();
         }},

    {.tool = T::PLIER_TOOL,
     .refused =
         [](Turn& t) { return lacking(t, T::ICEBERG_COMPONENT, &IcebergComponent::getComplete); },
     .step =
         [](Turn& t) {
           auto* tool = t.as<PlierTool>();
           if (!tool) return false;
           const auto thistles = t.part<ThistlesComponent>(T::THISTLES_COMPONENT);
           const auto jaws = tool->getHotspot();
           // Without a jaw hotspot the whole step is skipped, the tray check included.
           if (!thistles || !jaws) return false;
           if (tool->opened && thistles->pullThistles(*jaws)) {
             // The type is read before the thistle is removed, so the pliers carry the one they
             // have just pulled.
             tool->setThistle(thistles->getThistleType());
             tool->closePliers();
             thistles->removeThistle();
           }
           if (!tool->opened && tool->checkPlierInTray()) {
             tool->openPliers();
             tool->throwThistle();
             // Tested after a throw into the tray, so the stars wait for the last thistle: with
             // three on the pet, the first two throws show none. The flag is set before the burst
             // and keeps it from coming again.
             if (thistles->thistlesRemoved() && !thistles->particlesDisabled) {
               thistles->particlesDisabled = true;
               t.pet()->showParticles();
             }
           }
           return false;
         },
     // The pliers go at once and their tray slides away before the put-away.
     .released =
         [](Turn& t) {
           t.tool().deactivate();
           // The put-away is delayed, and Kept stops releaseTool from doing it at once, which
           // would cut the slide of the tray short.
           t.putAwayAfter(PLIERS_PUT_AWAY);
           return Release::Kept;
         }},

    {.tool = T::CAGE_TOOL,
     .hint = Q::QUEST_CAGE,
     .step =
         [](Turn& t) {
           auto* tool = t.as<CagePlierTool>();
           if (!tool) return false;
           const auto cage = t.part<CageComponent>(T::CAGE_COMPONENT);
           // doSnap comes last because it acts on the cage, and by then the component and the
           // hotspot are known to be there.
           if (!cage || !tool->getHotspot() || !cage->doSnap(*tool->getHotspot())) return false;
           // A new snap can come before the delayed reopening of the previous one, for instance
           // 0.1 after it. Opening first gives the closing an open cutter to start from.
           tool->openPliers();
           tool->closePliers();
           // The reopening runs after this step has returned, so it is bound to the shared tool
           // pointer and not to the raw one. The static cast relies on the class check at the top
           // of the step.
           rt::anim::delayedCall(
               CUTTER_REOPEN,
               {std::static_pointer_cast<CagePlierTool>(t.toolPtr()), &CagePlierTool::openPliers});
           return false;
         }},

    {.tool = T::POLISH_TOOL,
     .refused =
         [](Turn& t) {
           // Only the dirt has to be gone: a pet that is clean but still wet may have its hooves
           // polished.
           return lacking(t, T::WETTING_COMPONENT, &WettingComponent::getDirtComplete);
         },
     .prepared =
         [](Turn& t) {
           const auto hooves = t.part<PolishComponent>(T::HOOVES_COMPONENT);
           if (auto* polish = t.as<PolishTool>(); polish && hooves)
             polish->setViews(hooves->getMagnification());
         },
     .step =
         [](Turn& t) {
           auto* tool = t.as<PolishTool>();
           if (!tool) return false;
           const auto hooves = t.part<PolishComponent>(T::HOOVES_COMPONENT);
           if (!hooves || !tool->getHotspot()) return true;
           const auto r = hooves->polishHooves(t.point(), *tool->getHotspot());
           if (ToolContact::counts(r)) {
             // Contact restarts the idle clock even during the animation, so steady polishing does
             // not run out of time; the animation itself starts only when none is running.
             t.restartIdle();
             if (!tool->isAnimating) {
               t.stopHint();
               tool->animate();
               tool->setCoords(*r);
             }
           }
           if (tool->isAnimating) tool->update(t.dt());
           // The hooves were fetched before the put-away and are reset after it, and the quests
           // are checked last. The step still ends the frame, whether or not the time ran out.
           if (tool->isIdle && t.idleRunsOut(Q::QUEST_POLISH)) {
             t.putAwayWaiting();
             hooves->reset();
             t.pet()->checkQuests();
           }
           return true;
         },
     .completed =
         [](Turn& t) {
           t.restartIdle();
           t.waitForPress();
         },
     .rearmed =
         [](Turn& t) {
           if (const auto hooves = t.part<PolishComponent>(T::HOOVES_COMPONENT)) hooves->reset();
         }},

    // The aerosol waits at the muzzle for its own button and ends through its completion, never
    // by a release; each breath in and out shows the pet breathing.
    {.tool = T::AEROSOL_TOOL,
     .taken =
         [](Turn& t) {
           // The stage has already attached its listeners when this hook runs, so the release
           // listener can be removed here. onStageRelease looks for that listener as well, so
           // letting go elsewhere on the stage does not put the aerosol away either.
           t.tool().getMouseUp().removeAll();
           if (auto* aerosol = t.as<AerosolTool>(); aerosol && t.pet())
             aerosol->setCoords({t.pet()->x() + AEROSOL_DX, t.pet()->y() + AEROSOL_DY});
         },
     .action = [](Turn& t) { t.pet()->toggleBreathing(); },
     .completed =
         [](Turn& t) {
           t.putAway();
           if (!t.pet()) return;
           // The quest is completed by hand when the tool finishes, and the check follows it,
           // because a check made during the put-away above would have come before the quest
           // counted as done.
           t.pet()->completeQuest(Q::QUEST_AIR);
           t.pet()->checkQuests();
         }},

    {.tool = T::ACCESORIES_TOOL, .dressesUp = true},
    {.tool = T::CLOTHES_TOOL, .dressesUp = true},
};

}  // namespace

// Compares the key's text with each row in table order and returns the first match. The pointer
// leads into the static table, so the caller must not free it and may keep it; an unknown key
// gives null, which callers have to test before reading a hook.
const CareToolRow* careToolRow(const std::string& tool) {
  for (const CareToolRow& row : kRows)
    if (tool == row.tool) return &row;
  return nullptr;
}
