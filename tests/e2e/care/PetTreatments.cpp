#include "PetTreatments.h"

#include <cmath>

namespace {

// What goes wrong when a step does not happen.
std::string missing(const std::string& what) {
  return what;
}

bool anyShown(const std::vector<TreeNode>& nodes) {
  for (const auto& n : nodes)
    if (n.shown && n.alpha > 0) return true;
  return false;
}

std::vector<TreeNode> bubbles(CareVisit& v) {
  std::vector<TreeNode> out;
  const auto tree = v.look();
  for (const auto& n : tree.nodes())
    if (n.className == "SoapBubble" && n.shown) out.push_back(n);
  return out;
}

// The sponge over every dirt spot, the shower over the bubbles and the dirt, then the towel over
// the wet fur until it is dry.
std::string washAndDry(CareVisit& v, const std::string& dirtPrefix = "dirt_") {
  if (!v.take("menu.sponge_icon")) return missing("the sponge is not taken");
  for (const auto& spot : v.parts(dirtPrefix))
    if (spot.shown) v.rub(spot, 2);
  v.letGo();
  v.play().wait(0.5);
  if (bubbles(v).empty()) return missing("the sponge lays no bubbles");

  if (!v.take("menu.shower_icon")) return missing("the shower is not taken");
  for (int pass = 0; pass < 6 && (anyShown(v.parts(dirtPrefix)) || !bubbles(v).empty()); ++pass) {
    for (const auto& spot : v.parts(dirtPrefix))
      if (spot.shown && spot.alpha > 0) v.rub(spot, 1);
    for (const auto& bubble : bubbles(v))
      v.rub(bubble, 1);
    v.play().wait(0.6);
  }
  v.letGo();
  v.play().wait(0.6);
  if (anyShown(v.parts(dirtPrefix))) return missing("the shower leaves dirt");
  if (!bubbles(v).empty()) return missing("the shower leaves bubbles");

  if (!v.take("menu.towel_icon")) return missing("the towel is not taken");
  for (int pass = 0; pass < 12 && anyShown(v.parts("wetness_")); ++pass)
    for (const auto& wet : v.parts("wetness_"))
      if (wet.alpha > 0) v.rub(wet, 2);
  v.letGo();
  v.play().wait(0.5);
  if (anyShown(v.parts("wetness_"))) return missing("the towel leaves wet fur");
  return {};
}

// A tool carried to the part and held there until it has done its work.
std::string snapOnto(CareVisit& v, const std::string& picture, const TreeNode& target,
                     double work) {
  if (!v.take(picture)) return missing(picture + " is not taken");
  v.aimAt(target);
  v.play().wait(0.3);
  v.letGo();
  v.play().wait(work);
  return {};
}

// The bandage: a colour from the console, then one piece at a time from the shelf onto the
// bandage's place.
std::string bandage(CareVisit& v, const std::string& picture, const std::string& place,
                    int pieces) {
  const auto item = v.shelfItem(picture);
  if (!item) return missing("the bandage item is shut");
  v.play().tapAt(*item);
  v.play().wait(0.3);
  if (!v.chooseInConsole()) return missing("the bandage console shows no colours");
  v.play().wait(0.3);
  for (int piece = 0; piece < pieces; ++piece) {
    const auto target = v.part(place);
    if (!target) return missing("no " + place + " on the pet");
    if (!v.take(picture)) return missing("bandage piece " + std::to_string(piece) + " not taken");
    v.aimAt(*target);
    v.play().wait(0.1);
    v.letGo();
    v.play().wait(0.7);
  }
  return {};
}

std::string treatPuppy(CareVisit& v) {
  if (auto fault = washAndDry(v); !fault.empty()) return fault;

  const auto mouth = v.part("mouthHotspot");
  if (!mouth) return missing("the puppy has no mouth spot");
  if (auto fault = snapOnto(v, "menu.thermo_icon", *mouth, 7); !fault.empty()) return fault;
  if (v.toolOut()) return missing("the thermometer is not put away after its reading");

  for (int wound = 0; wound < 3; ++wound) {
    const auto spot = v.part("wound_" + std::to_string(wound));
    if (!spot) return missing("no wound " + std::to_string(wound));
    if (auto fault = snapOnto(v, "menu.seringe_icon", *spot, 2.6); !fault.empty()) return fault;
  }
  if (anyShown(v.parts("wound_"))) return missing("the syringe leaves wounds");

  if (!v.take("menu.spray_icon")) return missing("the flea spray is not taken");
  if (const auto fleas = v.part("fleasHotspot")) v.rub(*fleas, 2);
  v.letGo();
  v.play().wait(0.5);

  if (!v.take("menu.bottle_icon")) return missing("the disinfectant is not taken");
  for (int pass = 0; pass < 10 && anyShown(v.parts("infection_")); ++pass)
    for (const auto& spot : v.parts("infection_"))
      if (spot.alpha > 0) v.rub(spot, 1);
  v.letGo();
  v.play().wait(0.8);

  return bandage(v, "menu.bandage_icon", "bandagesHotspot", 3);
}

std::string notScriptedYet(CareVisit&) {
  return "not scripted yet";
}

}  // namespace

const std::vector<PetTreatment>& petTreatments() {
  static const std::vector<PetTreatment> pets = {
      {"PuppyCharacter", "ui.puppy_care_button_view", 0, treatPuppy},
      {"KittyCharacter", "ui.cat_care_button_view", 2, notScriptedYet},
      {"PonyCharacter", "ui.pony_care_button_view", 4, notScriptedYet},
      {"BunnyCharacter", "ui.bunny_care_button_view", 6, notScriptedYet},
      {"ChipmunkCharacter", "ui.chipmunk_care_button_view", 8, notScriptedYet},
      {"BearCharacter", "ui.bear_care_button_view", 10, notScriptedYet},
  };
  return pets;
}

std::vector<PetTreatment> playablePets() {
  std::vector<PetTreatment> out;
  for (const auto& pet : petTreatments())
    if (pet.plays) out.push_back(pet);
  return out;
}
