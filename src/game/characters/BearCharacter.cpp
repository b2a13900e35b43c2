/*
 * Describes the bear as a table of art, components, hint circles and quests, and adds the
 * behaviour that the table does not hold. CarePet reads the table while it builds the pet and
 * calls the two hooks around its registration of the components. The hooks tie the end of the
 * frost quest to the fading of the ice and ask for the delayed check after plasters.
 * toggleBreathing stands apart and works only on the alpha of the breathing clip.
 */
#include "characters/BearCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/FrozenComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/IcebergComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

using Q = QuestEnum;
using T = ToolsEnum;

// Built on the first call and kept for the whole run, which matters because CarePet stores only a
// reference to it. A component row gives its name, whether it is registered, its maker, whether it
// sends star bursts, and the signal that completes a hint spot. sickBlinker has false, so it is
// built and kept but not registered.
const PetTable& BearCharacter::table() {
  static const PetTable bear{
      .viewKey = "character.bear_character_view",
      .sound = "sound.bear_caring",
      .hidden = {"hotspot", "iceHotspot", "frostHotspot", "muzzle"},
      .components =
          {
              {"sickBlinker", false, pet::on<BlinkingComponent>("sick", {"eyesClosed"})},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::WETTING_COMPONENT, true, pet::wettingWithoutSoap, true},
              {T::FROST_COMPONENT, true, pet::on<FrozenComponent>("sick")},
              {T::DIRT_CHECKER_COMPONENT, true, pet::dirtChecker},
              {T::CREAM_COMPONENT, true, pet::on<CreamComponent>("sick"), true,
               pet::spots(&CreamComponent::creamDone)},
              {T::THISTLES_COMPONENT, true,
               [](const PetParts& p) {
                 // The three thistle types are set on the finished component, so this row has its
                 // own maker in place of pet::on.
                 auto thistles = rt::create<ThistlesComponent>(p.sick());
                 thistles->setTypes("red", "orange", "blue");
                 return thistles;
               }},
              {T::INFECTION_COMPONENT, true, pet::on<InfectionComponent>("sick"), true,
               pet::spots(&InfectionComponent::disinfectionDone)},
              {T::ICEBERG_COMPONENT, true, pet::on<IcebergComponent>("sick")},
              {T::PLASTERS_COMPONENT, true,
               [](const PetParts& p) {
                 return rt::create<PlastersComponent>(p.sick(), "plaster_view_0");
               },
               true, pet::spots(&PlastersComponent::bandagingDone)},
              {T::ACCESORIES_COMPONENT, true, pet::on<GalleryComponent>("healthy/ties")},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
              {T::BLINKING_COMPONENT, true, pet::on<BlinkingComponent>("healthy", {"eyesClosed"})},
          },
      .ids = {},
      .circles =
          {
              {"wound0Circle", "wound_0", Q::QUEST_PLASTERS},
              {"wound1Circle", "wound_1", Q::QUEST_PLASTERS},
              {"infection0Circle", "infection_0", Q::QUEST_DISINFECTION},
              {"infection1Circle", "infection_1", Q::QUEST_DISINFECTION},
              {"blister0Circle", "blister_0", Q::QUEST_CREAM},
              {"blister1Circle", "blister_1", Q::QUEST_CREAM},
              {"blister2Circle", "blister_2", Q::QUEST_CREAM},
          },
      .quests =
          {
              {Q::QUEST_ICEBERG, T::HAMMER_TOOL,
               pet::pointOf(T::ICEBERG_COMPONENT, &IcebergComponent::getPoint)},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              // The bear's shelf has no towel: the blower dries its fur.
              {Q::QUEST_WET, T::BLOWER_TOOL},
              {Q::QUEST_AIR, T::AEROSOL_TOOL},
              {Q::QUEST_FROST, T::BLOWER_TOOL},
              {Q::QUEST_THISTLES, T::PLIER_TOOL},
              {Q::QUEST_DISINFECTION, T::DISINFECTION_TOOL},
              {Q::QUEST_PLASTERS, T::PLASTER_TOOL},
              {Q::QUEST_CREAM, T::CREAM_TOOL},
          },
  };
  // The order of the quest rows counts: BLOWER_TOOL is bound to QUEST_WET first and to QUEST_FROST
  // later, so in the hints the blower stands for the frost. Swapping the two rows would turn that
  // round.
  return bear;
}

BearCharacter::BearCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

void BearCharacter::beforeRegistration() {
  // Hidden through alpha and not through the table's hidden list, because toggleBreathing decides
  // by alpha: starting from 0, the first breath fades the clip in.
  parts().child("sick/breathing")->setAlpha(0);
  component<FrozenComponent>(T::FROST_COMPONENT)
      ->questCompleted.add(rt::self(this), &BearCharacter::hideWater);
}

void BearCharacter::afterRegistration() {
  recheckAfterPlasters();
}

// The quest name is ignored, since only the frost component's signal is connected here.
void BearCharacter::hideWater(const std::string&) {
  rt::tween::to(parts().child("sick/iceberg"), ICE_FADE, {{"autoAlpha", 0}},
                {.ease = rt::ease::sineOut});
}

void BearCharacter::toggleBreathing() {
  const auto breathing = parts().child("sick/breathing");
  // Any alpha above 0 counts as shown, so a call halfway through a fade-in, at 0.5 say, sends the
  // clip back to 0 and not on to 1.
  rt::tween::to(breathing, BREATH_FADE, {{"autoAlpha", breathing->alpha() > 0 ? 0 : 1}},
                {.ease = rt::ease::sineInOut});
}
