/*
 * Describes the pony as a static table for CarePet and keeps hold of its shine component so that
 * reset can shut it down. The table pairs components, hint circles and quests by shared keys and
 * spot ids. After registration the pony stores the shine component and asks the base class to
 * check again after the plasters. Reset then silences that component and drops the pointer, which
 * also marks the work as done.
 */
#include "characters/PonyCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"
#include "components/charactercomps/HorseGalleryComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/charactercomps/PolishComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"

using Q = QuestEnum;
using T = ToolsEnum;

// Built on first use and shared by every pony. Both looks blink with the same class, so the sick
// and the healthy clip must each hold eyesClosed and eyelid, or building the pet throws. The dirt
// checker's row must stay below bathing and wetting. Hint points for the spray and the hooves are
// looked up by component key and class, so they have to change along with the component rows. As
// an example of the ids, bandagesHotspot becomes bandage_0, the id that bandageCircle carries.
const PetTable& PonyCharacter::table() {
  static const PetTable pony{
      .viewKey = "character.horse_character_view",
      .sound = "sound.pony_caring",
      .hidden = {"showerHotspot", "bandagesHotspot", "xrayHotspot", "shineHotspot", "legHealthy",
                 "strandsHair"},
      .components =
          {
              {"sickBlinker", false,
               pet::on<HorseBlinkingComponent>("sick", {"eyesClosed", "eyelid"})},
              {T::BLINKING_COMPONENT, true,
               pet::on<HorseBlinkingComponent>("healthy", {"eyesClosed", "eyelid"})},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::WETTING_COMPONENT, true, pet::on<WettingComponent>("sick"), true},
              {T::DIRT_CHECKER_COMPONENT, true, pet::dirtChecker},
              {T::SHINE_COMPONENT, true, pet::on<ShineComponent>("sick")},
              {T::XRAY_COMPONENT, true,
               [](const PetParts& p) {
                 // The clip list and the hotspot list have one entry each, the pony having a
                 // single spot to scan.
                 return rt::create<XrayComponent>(
                     p.sick(), pet::newArt<rt::Clip>({"tools.horse_xray_tool_view"}),
                     std::vector{p.child("sick/xrayHotspot")});
               },
               false, pet::spots(&XrayComponent::xrayDone)},
              {T::BANDAGES_COMPONENT, true,
               [](const PetParts& p) {
                 // The icon is passed as an art key, but the three pictures are made here and keep
                 // their order.
                 return rt::create<BandagesComponent>(
                     p.sick(), "tools.horse_bandage_icon",
                     pet::newArt({"tools.horse_bandage_0", "tools.horse_bandage_1",
                                  "tools.horse_bandage_2"}));
               },
               true, pet::spots(&BandagesComponent::bandagingDone)},
              {T::PLASTERS_COMPONENT, true,
               [](const PetParts& p) {
                 // The second argument is passed on as a plain name; no art is created for it
                 // here, unlike in the bandages row. This class has its own signal called
                 // bandagingDone, and the row must name the one belonging to the component it
                 // builds.
                 return rt::create<PlastersComponent>(p.sick(), "plaster_view_0");
               },
               true, pet::spots(&PlastersComponent::bandagingDone)},
              {T::HOOVES_COMPONENT, true,
               [](const PetParts& p) {
                 // The magnifier clip is created anew for each pony, since the maker runs once per
                 // pet and the table is shared.
                 return rt::create<PolishComponent>(
                     p.sick(), pet::newArt<rt::Clip>({"tools.horse_magnifiy_view"}));
               }},
              {T::ACCESORIES_COMPONENT, true,
               [](const PetParts& p) {
                 // The hair comes in two clips, front and back, and both must exist in the healthy
                 // look, as clip() throws for a missing one.
                 return rt::create<HorseGalleryComponent>(p.clip("healthy/hair"),
                                                          p.clip("healthy/backhair"));
               }},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
          },
      .ids = {{"bandagesHotspot", "bandage_0"}, {"xrayHotspot", "xray_0"}},
      .circles =
          {
              {"xrayCircle", "xray_0", Q::QUEST_XRAY},
              {"bandageCircle", "bandage_0", Q::QUEST_BANDAGES},
              {"wound0Circle", "wound_0", Q::QUEST_PLASTERS},
              {"wound1Circle", "wound_1", Q::QUEST_PLASTERS},
              {"wound2Circle", "wound_2", Q::QUEST_PLASTERS},
          },
      .quests =
          {
              {Q::QUEST_BUBBLES, T::SPONGE_TOOL},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              {Q::QUEST_WET, T::TOWEL_TOOL},
              {Q::QUEST_XRAY, T::XRAY_TOOL},
              {Q::QUEST_SPRAY, T::SHINE_SPRAY_TOOL,
               pet::pointOf(T::SHINE_COMPONENT, &ShineComponent::getPoint)},
              {Q::QUEST_PLASTERS, T::PLASTER_TOOL},
              {Q::QUEST_HOOVES, T::POLISH_TOOL,
               pet::pointOf(T::HOOVES_COMPONENT, &PolishComponent::getPoint)},
              {Q::QUEST_BANDAGES, T::BANDAGE_TOOL},
              {Q::QUEST_NO_BUBBLES, T::SHOWER_TOOL},
          },
  };
  return pony;
}

PonyCharacter::PonyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

// The pointer is kept so that reset can tell whether the shine component still has to be shut
// down.
void PonyCharacter::afterRegistration() {
  shine_ = component<ShineComponent>(T::SHINE_COMPONENT);
  recheckAfterPlasters();
}

void PonyCharacter::reset() {
  // Null before afterRegistration has run and again after the first reset, so further calls do
  // nothing.
  if (!shine_) return;
  // This resets the component itself, while the last line of the method only empties the pointer.
  // A report sent during this call would still reach the pet, because the listeners are removed
  // afterwards.
  shine_->reset();
  // Removes every listener, the base class's quest bookkeeping included, so later reports from the
  // shine component no longer change the quest table.
  shine_->questCompleted.removeAll();
  shine_->questFailed.removeAll();
  // Gives up this reference only; the base class goes on holding the registered component for as
  // long as the pet lives.
  shine_.reset();
}
