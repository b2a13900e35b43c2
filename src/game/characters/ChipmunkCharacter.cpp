/*
 * Describes the chipmunk as one static table of hidden art, component makers, hint circles and
 * quests, which the constructor hands to CarePet. Each maker receives the PetParts of the pet
 * being built, so the table can serve every chipmunk while the components belong to one. Rows are
 * tied together by strings: a component key, a child name or a spot id must read the same wherever
 * it appears. The class itself adds one link between components, from the healed bruise to the
 * blinker of the sick look.
 */
#include "characters/ChipmunkCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/BruiseComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/ChipBlinkingComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/HorseGalleryComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/TeethPolishComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/lifetime/Self.h"

using Q = QuestEnum;
using T = ToolsEnum;

namespace {

// The two arrays run in parallel: index 0 is the neck, 1 the hand, 2 the leg, for the icons and
// for the picture lists alike, so reorder or extend both together. The lists may differ in length:
// the neck has a single picture, the hand and the leg three each.
std::shared_ptr<GenericComponent> bandages(const PetParts& p) {
  return rt::create<ChipBandagesComponent>(
      p.sick(),
      std::array<std::string, 3>{"tools.chip_neck_bandage_icon", "tools.chip_hand_bandage_icon",
                                 "tools.chip_leg_bandage_icon"},
      std::array<BandageList, 3>{
          pet::newArt({"tools.chip_neck_bandage_0"}),
          pet::newArt({"tools.chip_hand_bandage_0", "tools.chip_hand_bandage_1",
                       "tools.chip_hand_bandage_2"}),
          pet::newArt(
              {"tools.chip_leg_bandage_0", "tools.chip_leg_bandage_1", "tools.chip_leg_bandage_2"}),
      });
}

// Clips and hotspots are both given in the order 0, 1, 2, with the neck clip beside xrayHotspot_0,
// the hand beside 1 and the leg beside 2. child() throws when the art lacks a hotspot, so a wrong
// path shows up while the pet is being built.
std::shared_ptr<GenericComponent> xray(const PetParts& p) {
  return rt::create<XrayComponent>(
      p.sick(),
      pet::newArt<rt::Clip>({"tools.chipmunk_neck_xray_tool_view",
                             "tools.chipmunk_hand_xray_tool_view",
                             "tools.chipmunk_leg_xray_tool_view"}),
      std::vector{p.child("sick/xrayHotspot_0"), p.child("sick/xrayHotspot_1"),
                  p.child("sick/xrayHotspot_2")});
}

}  // namespace

// The table is built on the first call and then shared, so nothing in it may belong to a single
// pet. The dirt checker asks PetParts for the bathing and wetting components and throws if they
// are not built yet, so keep its row below theirs. A spot's id links several lists: xrayHotspot_0
// gets the id xray_0, and xray0Circle carries xray_0 too, so a report with that id completes that
// circle. The spots() rows cast to the class owning the signal, so a maker building another class
// ends in std::bad_cast.
const PetTable& ChipmunkCharacter::table() {
  static const PetTable chipmunk{
      .viewKey = "character.chipmunk_character_view",
      .sound = "sound.chip_caring",
      .hidden = {"showerHotspot", "mouthHotspot", "eyeHotspot", "bandagesHotspot_0",
                 "bandagesHotspot_1", "bandagesHotspot_2", "xrayHotspot_0", "xrayHotspot_1",
                 "xrayHotspot_2", "bruisedEyesClosed", "fixedMouth", "fixedEye"},
      .components =
          {
              {T::WETTING_COMPONENT, true, pet::on<WettingComponent>("sick"), true},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::DIRT_CHECKER_COMPONENT, true, pet::dirtChecker},
              {T::BRUISE_COMPONENT, true, pet::on<BruiseComponent>("sick"), true,
               pet::spots(&BruiseComponent::bruiseDone)},
              {T::HOOVES_COMPONENT, true,
               [](const PetParts& p) {
                 // Written out because pet::on passes nothing but the clip, and this component
                 // also takes a new magnifier clip. The polish quest finds its hint point through
                 // the same key and class, so change the two rows together or the look-up throws.
                 return rt::create<TeethPolishComponent>(
                     p.sick(), pet::newArt<rt::Clip>({"tools.chipmunk_magnifiy_view"}));
               }},
              {T::CREAM_COMPONENT, true, pet::on<CreamComponent>("sick"), true,
               pet::spots(&CreamComponent::creamDone)},
              {T::XRAY_COMPONENT, true, xray, false, pet::spots(&XrayComponent::xrayDone)},
              {T::MULTIPLE_BANDAGES_COMPONENT, true, bandages, true,
               pet::spots(&ChipBandagesComponent::bandagingDone)},
              {T::ACCESORIES_COMPONENT, true,
               [](const PetParts& p) {
                 // This gallery gets the front hair clip alone; the class also accepts a second
                 // clip for back hair, which the pony passes.
                 return rt::create<HorseGalleryComponent>(p.clip("healthy/hair"));
               }},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
              {"sickBlinker", false,
               pet::on<ChipBlinkingComponent>("sick", {"eyesClosed", "bruisedEyesClosed"})},
              {T::BLINKING_COMPONENT, true, pet::on<BlinkingComponent>("healthy", {"eyesClosed"})},
          },
      .ids = {{"xrayHotspot_0", "xray_0"},
              {"xrayHotspot_1", "xray_1"},
              {"xrayHotspot_2", "xray_2"}},
      .circles =
          {
              {"xray0Circle", "xray_0", Q::QUEST_XRAY},
              {"xray1Circle", "xray_1", Q::QUEST_XRAY},
              {"xray2Circle", "xray_2", Q::QUEST_XRAY},
              {"bandage0Circle", "bandagesHotspot_0", Q::QUEST_BANDAGES},
              {"bandage1Circle", "bandagesHotspot_1", Q::QUEST_BANDAGES},
              {"bandage2Circle", "bandagesHotspot_2", Q::QUEST_BANDAGES},
              {"blister0Circle", "blister_0", Q::QUEST_CREAM},
              {"blister1Circle", "blister_1", Q::QUEST_CREAM},
              {"blister2Circle", "blister_2", Q::QUEST_CREAM},
              {"blister3Circle", "blister_3", Q::QUEST_CREAM},
              {"eyeCircle", "bruise", Q::QUEST_DISINFECTION},
          },
      .quests =
          {
              {Q::QUEST_BUBBLES, T::SPONGE_TOOL},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              {Q::QUEST_WET, T::TOWEL_TOOL},
              {Q::QUEST_DISINFECTION, T::COOLER_TOOL},
              {Q::QUEST_CREAM, T::CREAM_TOOL},
              {Q::QUEST_XRAY, T::XRAY_TOOL},
              {Q::QUEST_BANDAGES, T::MULTIPLE_BANDAGE_TOOL},
              {Q::QUEST_POLISH, T::POLISH_TOOL,
               pet::pointOf(T::HOOVES_COMPONENT, &TeethPolishComponent::getPoint)},
              {Q::QUEST_NO_BUBBLES, T::SHOWER_TOOL},
          },
  };
  return chipmunk;
}

// table() is static, so it can be called here before the base class has been constructed.
ChipmunkCharacter::ChipmunkCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

// The bruise component does not have to know the blinker: the pet listens to one and calls the
// other. The class asked for must match what the table's maker builds under that key.
void ChipmunkCharacter::beforeRegistration() {
  component<BruiseComponent>(T::BRUISE_COMPONENT)
      ->bruiseHealed.add(rt::self(this), &ChipmunkCharacter::onBruiseHeal);
}

// The blinker is found by the plain name of its table row, because that row is not registered
// under a component key. Its class there is ChipBlinkingComponent, whose row demands both the
// eyesClosed and the bruisedEyesClosed children.
void ChipmunkCharacter::onBruiseHeal() {
  component<ChipBlinkingComponent>("sickBlinker")->healBruise();
}
