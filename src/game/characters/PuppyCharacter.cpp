/*
 * Describes the puppy to the shared pet code as one static table and adds a single behaviour of
 * its own. The table names the art and the sound, says which component is built on which clip, and
 * ties each listed quest to a tool. The constructor hands the table to CarePet, and update later
 * fetches the flea component by the id its row carries. Ids and clip names are therefore the links
 * between the rows and the code.
 */
#include "characters/PuppyCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/TailWaggingComponent.h"
#include "components/charactercomps/ThermoComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"

using Q = QuestEnum;
using T = ToolsEnum;

const PetTable& PuppyCharacter::table() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every puppy. Some rows depend on each other through plain strings: ids pairs
  // bandagesHotspot with bandage_0, and bandageCircle uses the same bandage_0, so the two must
  // change together. SHOWER_TOOL stands in two quest rows, QUEST_DIRT and QUEST_NO_BUBBLES, so a
  // tool alone does not identify a quest.
  static const PetTable puppy{
      .viewKey = "character.dog_character_view",
      .sound = "sound.dog_bark",
      .hidden = {"showerHotspot", "mouthHotspot", "fleasHotspot", "bandagesHotspot"},
      .components =
          {
              {"sickBlinker", false, pet::on<BlinkingComponent>("sick", {"eyesClosed"})},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::WETTING_COMPONENT, true, pet::on<WettingComponent>("sick"), true},
              {T::DIRT_CHECKER_COMPONENT, true, pet::dirtChecker},
              {T::THERMO_COMPONENT, true, pet::on<ThermoComponent>("sick")},
              {T::INJECTION_COMPONENT, true, pet::on<InjectionComponent>("sick"), true,
               pet::spots(&InjectionComponent::injectionDone)},
              {T::FLEAS_COMPONENT, true, pet::on<FleasComponent>("sick")},
              {T::INFECTION_COMPONENT, true, pet::on<InfectionComponent>("sick"), true,
               pet::spots(&InfectionComponent::disinfectionDone)},
              {T::BANDAGES_COMPONENT, true,
               [](const PetParts& p) {
                 // This constructor takes an icon key and a list of pieces besides the clip. The
                 // length of the list sets how many bandages the quest needs: with three names,
                 // the third accepted piece completes it.
                 return rt::create<BandagesComponent>(
                     p.sick(), "tools.dog_bandage_icon",
                     pet::newArt(
                         {"tools.dog_bandage_0", "tools.dog_bandage_1", "tools.dog_bandage_2"}));
               },
               true, pet::spots(&BandagesComponent::bandagingDone)},
              {T::ACCESORIES_COMPONENT, true, pet::on<GalleryComponent>("healthy/ties")},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
              {T::BLINKING_COMPONENT, true, pet::on<BlinkingComponent>("healthy", {"eyesClosed"})},
              {"tail", false, pet::on<TailWaggingComponent>("healthy", {"tail"})},
          },
      .ids = {{"bandagesHotspot", "bandage_0"}},
      .circles =
          {
              {"wound0Circle", "wound_0", Q::QUEST_INJECTION},
              {"wound1Circle", "wound_1", Q::QUEST_INJECTION},
              {"wound2Circle", "wound_2", Q::QUEST_INJECTION},
              {"disinfectionCircle", "infection_0", Q::QUEST_DISINFECTION},
              {"bandageCircle", "bandage_0", Q::QUEST_BANDAGES},
          },
      .quests =
          {
              {Q::QUEST_BUBBLES, T::SPONGE_TOOL},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              {Q::QUEST_WET, T::TOWEL_TOOL},
              {Q::QUEST_THERMO, T::THERMO_TOOL,
               pet::pointOf(T::THERMO_COMPONENT, &ThermoComponent::getHotspot)},
              {Q::QUEST_INJECTION, T::SERINGE_TOOL},
              {Q::QUEST_SPRAY, T::FLEA_SPRAY_TOOL,
               pet::pointOf(T::FLEAS_COMPONENT, &FleasComponent::getHotspot)},
              {Q::QUEST_DISINFECTION, T::DISINFECTION_TOOL},
              {Q::QUEST_BANDAGES, T::BANDAGE_TOOL},
              {Q::QUEST_NO_BUBBLES, T::SHOWER_TOOL},
          },
  };
  return puppy;
}

// table() is static, so it can be called here before the base part of the object exists.
PuppyCharacter::PuppyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

void PuppyCharacter::update(double dt) {
  CarePet::update(dt);
  // Relies on the FLEAS_COMPONENT row of the table building a FleasComponent; removing or retyping
  // that row means changing this line too.
  component<FleasComponent>(ToolsEnum::FLEAS_COMPONENT)->update(dt);
}
