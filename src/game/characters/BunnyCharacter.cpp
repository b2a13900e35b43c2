/*
 * Sets up the bunny from a table of components, hint circles and quests, and makes its eyes and
 * belly react to the pill. CarePet builds the components and then calls beforeRegistration, which
 * listens to PillComponent's action signal and creates the ache pulse. From then on onPillAction
 * receives true when the action starts and false when it ends, and stops or restores the blinking
 * to match.
 */
#include "characters/BunnyCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/CageComponent.h"
#include "components/charactercomps/EyeDropsComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/HorseBlinkingComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PoopComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/lifetime/Self.h"

using Q = QuestEnum;
using T = ToolsEnum;

// One static table serves every bunny, and each pet refers to it without a copy. Both eye circles
// carry the id eyeHotspot, so the id alone does not tell the eyes apart, while each lock and rheum
// circle has its own. The pill and the droppings have no circle; their components supply a hint
// point instead.
const PetTable& BunnyCharacter::table() {
  static const PetTable bunny{
      .viewKey = "character.rabbit_character_view",
      .sound = "sound.bunny_caring",
      .hidden = {"bodyPoo", "mouthOpen", "nopeFace", "mouthHotspot", "poopHotspot"},
      .components =
          {
              {"sickBlinker", false,
               pet::on<HorseBlinkingComponent>("sick", {"eyesClosed", "eyelid"})},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::WETTING_COMPONENT, true, pet::wettingWithoutSoap, true},
              {T::CAGE_COMPONENT, true, pet::on<CageComponent>("sick"), true,
               pet::spots(&CageComponent::unlockDone)},
              {T::THISTLES_COMPONENT, true,
               [](const PetParts& p) {
                 auto thistles = rt::create<ThistlesComponent>(p.sick());
                 // A single type is set through the field here, where the bear names three through
                 // setTypes.
                 thistles->thistleType = "ball";
                 return thistles;
               }},
              {T::EYE_DROPS_COMPONENT, true, pet::on<EyeDropsComponent>("sick"), true,
               pet::spots(&EyeDropsComponent::unlockDone)},
              {T::EYE_WIPE_COMPONENT, true, pet::on<WipingComponent>("sick"), true,
               pet::spots(&WipingComponent::unlockDone)},
              {T::PILL_COMPONENT, true, pet::on<PillComponent>("sick"), true},
              {T::POOP_BIN_COMPONENT, true, pet::on<PoopComponent>("sick"), true},
              {T::ACCESORIES_COMPONENT, true, pet::on<GalleryComponent>("healthy/ties")},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
              {T::BLINKING_COMPONENT, true,
               pet::on<HorseBlinkingComponent>("healthy", {"eyesClosed", "eyelid"})},
          },
      .ids = {},
      .circles =
          {
              {"lock0Circle", "lockHotspot_0", Q::QUEST_CAGE},
              {"lock1Circle", "lockHotspot_1", Q::QUEST_CAGE},
              {"eye0Circle", "eyeHotspot", Q::QUEST_EYE_DROPS},
              {"eye1Circle", "eyeHotspot", Q::QUEST_EYE_DROPS},
              {"rheum0Circle", "rheum_0", Q::QUEST_EYE_WIPE},
              {"rheum1Circle", "rheum_1", Q::QUEST_EYE_WIPE},
          },
      .quests =
          {
              {Q::QUEST_CAGE, T::CAGE_TOOL},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              {Q::QUEST_WET, T::TOWEL_TOOL},
              {Q::QUEST_THISTLES, T::PLIER_TOOL},
              {Q::QUEST_EYE_DROPS, T::EYE_DROPS_TOOL},
              {Q::QUEST_EYE_WIPE, T::EYE_WIPE_TOOL},
              {Q::QUEST_PILL, T::PILL_TOOL,
               pet::pointOf(T::PILL_COMPONENT, &PillComponent::getPoint)},
              {Q::QUEST_POOP, T::POOP_BIN_TOOL,
               pet::pointOf(T::POOP_BIN_COMPONENT, &PoopComponent::getPoint)},
          },
  };
  return bunny;
}

BunnyCharacter::BunnyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

void BunnyCharacter::beforeRegistration() {
  component<PillComponent>(T::PILL_COMPONENT)
      ->action.add(rt::self(this), &BunnyCharacter::onPillAction);
  // The pulse is not a row of the table, so it cannot be looked up by name; ache_ is the handle
  // that onPillAction needs to pause it.
  ache_ = PulsatingComponent::create(parts().child("sick/ache_0"), parts().child("sick/ache_1"),
                                     ACHE_HALF_PERIOD);
}

void BunnyCharacter::onPillAction(bool started) {
  // The name must match the first component row. That blinker is not registered, but it is kept in
  // the parts, which is enough for this lookup.
  const auto blinker = component<HorseBlinkingComponent>("sickBlinker");
  const auto eyelid = parts().child("sick/eyelid");
  if (started) {
    // The eyelid is one of the two children the table hands to this blinker, so blinking pauses
    // before the clip is hidden; the other branch mirrors this and shows the clip before blinking
    // resumes.
    blinker->pauseBlinking();
    eyelid->setVisible(false);
    // The other branch does not resume the ache, so it stays paused after the action ends.
    ache_->pause();
  } else {
    eyelid->setVisible(true);
    blinker->resumeBlinking();
  }
}
