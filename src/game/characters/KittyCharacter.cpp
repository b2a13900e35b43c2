/*
 * Describes the kitty as a static table for CarePet and runs the hand-over from shivering to
 * blinking. The sick look's blinker is built paused while the head shivers. A completed injection
 * pauses the tremors, the tremors signal that they stopped, and that signal resumes the blinker.
 * Leaving through reset and coming back through enterRoom pause and resume the same tremors
 * component.
 */
#include "characters/KittyCharacter.h"

#include "characters/PetRows.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/TremorsComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WhiskersComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "runtime/lifetime/Self.h"

using Q = QuestEnum;
using T = ToolsEnum;

namespace {

// Returns the children in the order of the paths, which matters to callers that pass parallel
// lists. A path the art lacks throws from child(), so the result holds no gaps.
std::vector<std::shared_ptr<rt::DisplayObject>> partsAt(const PetParts& parts,
                                                        std::initializer_list<const char*> paths) {
  std::vector<std::shared_ptr<rt::DisplayObject>> found;
  for (const char* path : paths)
    found.push_back(parts.child(path));
  return found;
}

// pet::on returns a maker, which is called at once so that the new blinker can be paused before
// the pet gets it. onTremorsStop is what resumes it.
std::shared_ptr<GenericComponent> pausedBlinker(const PetParts& parts) {
  auto blinker = pet::on<BlinkingComponent>("sick", {"eyesClosed"})(parts);
  blinker->pause();
  return blinker;
}

// The kitty's dirt and wetness lie inside the head clip, so they are looked up by path and passed
// in instead of being left to the component, as pet::on would do. Both lists run 0, 1, 2; keep
// them in step.
std::shared_ptr<GenericComponent> headWetting(const PetParts& parts) {
  auto wetness =
      partsAt(parts, {"sick/head/wetness_0", "sick/head/wetness_1", "sick/head/wetness_2"});
  // The wet patches start fully transparent, so the kitty does not look wet before it has been
  // showered.
  for (const auto& spot : wetness)
    spot->setAlpha(0);
  return rt::create<WettingComponent>(
      parts.sick(), partsAt(parts, {"sick/head/dirt_0", "sick/head/dirt_1", "sick/head/dirt_2"}),
      std::move(wetness));
}

// Built on the whole view, not on the sick look, though the paths still begin with sick. Thistles
// 0, 1, 3 and 4 hang in the head clip and the others directly in the sick look, so each path must
// follow the art's nesting.
std::shared_ptr<GenericComponent> thistles(const PetParts& parts) {
  auto component = rt::create<ThistlesComponent>(
      parts.view(),
      partsAt(parts, {"sick/head/thistles_0", "sick/head/thistles_1", "sick/head/thistles_3",
                      "sick/head/thistles_4", "sick/thistles_5", "sick/thistles_6",
                      "sick/thistles_7", "sick/thistles_8", "sick/thistles_9", "sick/thistles_2"}));
  // Set once creation is over, so the component's constructor and init run without this value.
  component->thistleType = "spike";
  return component;
}

}  // namespace

// Shared by every kitty and built on first use. The dirt checker's row has to stay below bathing
// and wetting, whose components it fetches while being made. Spot ids join the lists: xrayHotspot
// is given the id xray_0, xrayCircle carries the same id, and an xrayDone report with xray_0
// completes that circle. The shower tool stands for two quests, the dirt and the last bubbles, so
// a tool does not identify a quest by itself.
const PetTable& KittyCharacter::table() {
  static const PetTable kitty{
      .viewKey = "character.cat_character_view",
      .sound = "sound.cat_meow_caring",
      .hidden = {"showerHotspot", "bandagesHotspot", "wound_0", "xrayHotspot"},
      .components =
          {
              {"sickBlinker", false, pausedBlinker},
              {T::BATHING_COMPONENT, true, pet::on<ShoweringComponent>("sick")},
              {T::WETTING_COMPONENT, true, headWetting, true},
              {T::DIRT_CHECKER_COMPONENT, true, pet::dirtChecker},
              {T::INJECTION_COMPONENT, true, pet::on<InjectionComponent>("sick"), true,
               pet::spots(&InjectionComponent::injectionDone)},
              {T::TREMORS_COMPONENT, true, pet::on<TremorsComponent>("sick", {"head"})},
              {T::THISTLES_COMPONENT, true, thistles},
              {T::XRAY_COMPONENT, true,
               [](const PetParts& p) {
                 // One clip for one hotspot; partsAt serves here to make the one-element list the
                 // component takes.
                 return rt::create<XrayComponent>(p.sick(),
                                                  pet::newArt<rt::Clip>({"tools.xray_tool_view"}),
                                                  partsAt(p, {"sick/xrayHotspot"}));
               },
               false, pet::spots(&XrayComponent::xrayDone)},
              {T::WHISKERS_COMPONENT, true, pet::on<WhiskersComponent>("sick/head"), true},
              {T::BANDAGES_COMPONENT, true,
               [](const PetParts& p) {
                 // The icon goes in as an art key, while the three bandage pictures are created
                 // here, in the order given.
                 return rt::create<BandagesComponent>(
                     p.sick(), "tools.cat_bandage_icon",
                     pet::newArt(
                         {"tools.cat_bandage_0", "tools.cat_bandage_1", "tools.cat_bandage_2"}));
               },
               true, pet::spots(&BandagesComponent::bandagingDone)},
              {T::ACCESORIES_COMPONENT, true, pet::on<GalleryComponent>("healthy/ties")},
              {T::CLOTHING_COMPONENT, true, pet::on<GalleryComponent>("healthy/clothes")},
              {T::BLINKING_COMPONENT, true, pet::on<BlinkingComponent>("healthy", {"eyesClosed"})},
          },
      .ids = {{"bandagesHotspot", "bandage_0"}, {"xrayHotspot", "xray_0"}},
      .circles =
          {
              {"injectionCircle", "wound_0", Q::QUEST_INJECTION},
              {"xrayCircle", "xray_0", Q::QUEST_XRAY},
              {"bandageCircle", "bandage_0", Q::QUEST_BANDAGES},
          },
      .quests =
          {
              {Q::QUEST_BUBBLES, T::SPONGE_TOOL},
              {Q::QUEST_DIRT, T::SHOWER_TOOL},
              {Q::QUEST_WET, T::TOWEL_TOOL},
              {Q::QUEST_THISTLES, T::PLIER_TOOL},
              {Q::QUEST_INJECTION, T::SERINGE_TOOL},
              {Q::QUEST_XRAY, T::XRAY_TOOL},
              {Q::QUEST_WHISKERS, T::STRAIGHTENER_TOOL,
               pet::pointOf(T::WHISKERS_COMPONENT, &WhiskersComponent::getPoint)},
              {Q::QUEST_BANDAGES, T::BANDAGE_TOOL},
              {Q::QUEST_NO_BUBBLES, T::SHOWER_TOOL},
          },
  };
  return kitty;
}

KittyCharacter::KittyCharacter(rt::CreateKey key, std::shared_ptr<rt::Clip> view)
    : CarePet(key, std::move(view), table()) {}

// Both listeners are added with addOnce, so each hand-over happens a single time: a later stop of
// the tremors does not touch the blinker again. Being subscribed ahead of registration, the
// injection listener runs before the base class marks the quest done, so the shiver has been
// paused by the time questsUpdated goes out.
void KittyCharacter::beforeRegistration() {
  const auto me = rt::self(this);
  component<InjectionComponent>(T::INJECTION_COMPONENT)
      ->questCompleted.addOnce(me, &KittyCharacter::onInjectionComplete);
  component<TremorsComponent>(T::TREMORS_COMPONENT)
      ->tremorsStopped.addOnce(me, &KittyCharacter::onTremorsStop);
}

// The quest's name is not needed, as the component listened to reports only its own. The blinker
// is not resumed here but in onTremorsStop, so that any first stop of the shiver, reset included,
// starts the blinking.
void KittyCharacter::onInjectionComplete(const std::string&) {
  component<TremorsComponent>(T::TREMORS_COMPONENT)->pause();
}

// The name and the class must match the sickBlinker row, whose maker is pausedBlinker.
void KittyCharacter::onTremorsStop() {
  component<BlinkingComponent>("sickBlinker")->resume();
}

// Pauses the component without letting go of it, because enterRoom resumes the same one.
void KittyCharacter::reset() {
  component<TremorsComponent>(T::TREMORS_COMPONENT)->pause();
}

void KittyCharacter::enterRoom() {
  component<TremorsComponent>(T::TREMORS_COMPONENT)->resume();
}
