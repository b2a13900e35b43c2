/*
 * Plays the cure of each pet from start to end as a fixed script of takes, aims, rubs and taps
 * made through CareVisit. Small helpers each play one kind of tool, and the treat functions chain
 * them in the order of the level. All of them return an empty string on success or a sentence
 * naming the step that failed, and a fault ends the treatment at once, possibly with a tool still
 * in the hand. Parts are looked up on the stage again as the play goes on, because the cure
 * changes what shows. The table at the end ties each script to its pet, map button and level.
 */
#include "PetTreatments.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// A part that is still shown but has faded to zero alpha counts as gone. An empty list gives
// false, so a prefix that matches nothing reads as finished work.
bool anyShown(const std::vector<TreeNode>& nodes) {
  for (const auto& n : nodes)
    if (n.shown && n.alpha > 0) return true;
  return false;
}

// Reads the stage anew on each call; the nodes are copies, so they keep the places the bubbles had
// at that moment.
std::vector<TreeNode> bubbles(CareVisit& v) {
  std::vector<TreeNode> out;
  const auto tree = v.look();
  for (const auto& n : tree.nodes())
    if (n.className == "SoapBubble" && n.shown) out.push_back(n);
  return out;
}

// The tool taken from the shelf and rubbed over every part with the prefix until none shows,
// then put down; the parts left, if any, are the fault.
std::string rubAway(CareVisit& v, const std::string& picture, const std::string& prefix, int passes,
                    int strokes, double settle = 0.5) {
  if (!v.take(picture)) return picture + " is not taken";
  // Each pass works from the parts as they stood at its start, and the next pass looks again, so
  // parts that vanished are skipped and stubborn ones get another turn, up to the given number of
  // passes.
  for (int pass = 0; pass < passes && anyShown(v.parts(prefix)); ++pass)
    for (const auto& part : v.parts(prefix))
      if (part.shown && part.alpha > 0) v.rub(part, strokes);
  v.letGo();
  // Gives parts that are still fading time to go before they are judged below.
  v.play().wait(settle);
  if (anyShown(v.parts(prefix))) return picture + " leaves " + prefix;
  return {};
}

// One plaster a wound: the plaster item opens its console, a design is chosen, and the plaster
// that comes is carried onto the wound.
std::string plasters(CareVisit& v, int wounds) {
  for (int wound = 0; wound < wounds; ++wound) {
    const auto item = v.shelfItem("menu.plaster_icon");
    if (!item) return "the plaster item is shut";
    v.play().tapAt(*item);
    v.play().wait(0.3);
    // The wound's number also picks the design, so wound 0 asks for choice 0, wound 1 for choice
    // 1, and so on.
    if (!v.chooseInConsole(wound)) return "the plaster console shows no designs";
    v.play().wait(0.2);
    const auto target = v.part("wound_" + std::to_string(wound));
    // The new plaster already waits on the pet, so it is picked up there and not from the shelf.
    if (!target || !v.takeUpAgain()) return "no plaster to carry";
    v.aimAt(*target);
    v.play().wait(0.1);
    v.letGo();
    v.play().wait(1);
  }
  return {};
}

// Bubbles are laid on the fur only: the part of the spot that lies on it, or the fur's edge
// nearest it.
TreeNode onFur(const TreeNode& spot, const TreeNode& fur) {
  constexpr double INSET = 3;
  TreeNode near = spot;
  // With fur from 100 to 300 the left edge is held within 103 to 297. A spot at 80 that is 50 wide
  // becomes 103 to 130, so 27 wide; one at 320 lies wholly outside and becomes a strip 1 wide at
  // 297. The fur must be at least twice the inset in width and height, or the clamp has no valid
  // range.
  near.x = std::clamp(spot.x, fur.x + INSET, fur.x + fur.width - INSET);
  near.y = std::clamp(spot.y, fur.y + INSET, fur.y + fur.height - INSET);
  near.width = std::max(1.0, std::min(spot.x + spot.width, fur.x + fur.width - INSET) - near.x);
  near.height = std::max(1.0, std::min(spot.y + spot.height, fur.y + fur.height - INSET) - near.y);
  return near;
}

// The sponge over every dirt spot, the shower over the bubbles and the dirt, then the towel over
// the wet fur until it is dry. A spot the sponge left unsoaped stays under the shower, so the
// child sponges and showers again.
std::string washAndDry(CareVisit& v, const std::string& dirtPrefix = "dirt_") {
  // At most four rounds of sponge and shower; a pet that shows no dirt goes straight to the towel.
  for (int round = 0; round < 4 && anyShown(v.parts(dirtPrefix)); ++round) {
    if (!v.take("menu.sponge_icon")) return "the sponge is not taken";
    // When no fur area is found, the dirt spots are rubbed as they are.
    const auto fur = v.part("showerHotspot");
    for (const auto& spot : v.parts(dirtPrefix))
      if (spot.shown && spot.alpha > 0) v.rub(fur ? onFur(spot, *fur) : spot, 2);
    v.letGo();
    v.play().wait(0.5);
    if (bubbles(v).empty()) return "the sponge lays no bubbles";

    if (!v.take("menu.shower_icon")) return "the shower is not taken";
    // Dirt and bubbles are both read afresh for each pass, and the shower goes on while either is
    // left, for up to three passes.
    for (int pass = 0; pass < 3 && (anyShown(v.parts(dirtPrefix)) || !bubbles(v).empty()); ++pass) {
      for (const auto& spot : v.parts(dirtPrefix))
        if (spot.shown && spot.alpha > 0) v.rub(spot, 1);
      for (const auto& bubble : bubbles(v))
        v.rub(bubble, 1);
      v.play().wait(0.6);
    }
    v.letGo();
    v.play().wait(0.6);
    // Leftover bubbles are a fault at once, while leftover dirt earns another round.
    if (!bubbles(v).empty()) return "the shower leaves bubbles";
  }
  if (anyShown(v.parts(dirtPrefix))) return "sponge and shower leave dirt";

  return rubAway(v, "menu.towel_icon", "wetness_", 12, 2);
}

// A tool carried to the part and held there until it has done its work.
std::string snapOnto(CareVisit& v, const std::string& picture, const TreeNode& target,
                     double work) {
  if (!v.take(picture)) return picture + " is not taken";
  v.aimAt(target);
  v.play().wait(0.3);
  // A tool that snaps by the finger rather than its hit spot: once snapped it follows no more.
  v.aimAtByFinger(target);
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
  if (!item) return "the bandage item is shut";
  v.play().tapAt(*item);
  v.play().wait(0.3);
  if (!v.chooseInConsole()) return "the bandage console shows no colours";
  v.play().wait(0.3);
  for (int piece = 0; piece < pieces; ++piece) {
    // The place is looked up again for each piece, since the pet's picture may change as pieces go
    // on.
    const auto target = v.part(place);
    if (!target) return "no " + place + " on the pet";
    // Pieces are found by their class and not by a picture, so the same loop serves whatever
    // colour was chosen; the first item with an open shutter is the next piece.
    const auto next = v.shelfItemOfKind("SequencingItem");
    if (!next || !v.take(*next)) return "bandage piece " + std::to_string(piece) + " not taken";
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
  if (!mouth) return "the puppy has no mouth spot";
  if (auto fault = snapOnto(v, "menu.thermo_icon", *mouth, 7); !fault.empty()) return fault;
  // The 7 s given to snapOnto must cover the whole reading; a tool that is still out after that is
  // a fault.
  if (v.toolOut()) return "the thermometer is not put away after its reading";

  // The syringe is taken from the shelf anew for each wound, and the wounds are checked together
  // after the last one.
  for (int wound = 0; wound < 3; ++wound) {
    const auto spot = v.part("wound_" + std::to_string(wound));
    if (!spot) return "no wound " + std::to_string(wound);
    if (auto fault = snapOnto(v, "menu.seringe_icon", *spot, 2.6); !fault.empty()) return fault;
  }
  if (anyShown(v.parts("wound_"))) return "the syringe leaves wounds";

  if (!v.take("menu.spray_icon")) return "the flea spray is not taken";
  if (const auto fleas = v.part("fleasHotspot")) v.rub(*fleas, 2);
  v.letGo();
  v.play().wait(0.5);

  // A longer settle than the usual 0.5 s before the infection is judged.
  if (auto fault = rubAway(v, "menu.bottle_icon", "infection_", 10, 1, 0.8); !fault.empty())
    return fault;
  return bandage(v, "menu.bandage_icon", "bandagesHotspot", 3);
}

// Every shown part with the prefix, carried to one at a time with the pliers and dropped in the
// tray that rises under them.
std::string pullOut(CareVisit& v, const std::string& picture, const std::string& prefix,
                    const std::string& lookName = "") {
  // One part a round, so twelve rounds bound the number of parts that can be pulled.
  for (int round = 0; round < 12 && anyShown(v.parts(prefix, lookName)); ++round) {
    // The pliers come from the shelf only when no tool is out; otherwise the round goes on with
    // the tool that is there.
    if (!v.toolOut() && !v.take(picture)) return picture + " is not taken";
    const auto catches = v.parts(prefix, lookName);
    const auto next = std::find_if(catches.begin(), catches.end(),
                                   [](const TreeNode& n) { return n.shown && n.alpha > 0; });
    v.aimAt(*next);
    v.play().wait(0.2);
    // Looked up only after the pliers have been over the part for a moment, since the tray does
    // not rise before that.
    const auto tray = v.trayHotspot();
    if (tray) v.aimAt(*tray);
    v.play().wait(0.4);
    v.letGo();
    v.play().wait(0.8);
  }
  if (v.toolOut()) v.play().wait(0.8);
  if (anyShown(v.parts(prefix, lookName))) return "the pliers leave " + prefix;
  return {};
}

// The x-ray snapped onto each bone area in turn; the broken bone tapped once it shows.
std::string xray(CareVisit& v, const std::vector<TreeNode>& areas) {
  // The areas are the places read before the first snap. The x-ray comes from the shelf once and
  // is then taken up from the pet for each further area, so it must stay out until the last bone
  // is tapped.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (i == 0) {
      if (!v.take("menu.radiography_icon")) return "the x-ray is not taken";
    } else if (!v.takeUpAgain()) {
      return "the x-ray does not wait for the next bone";
    }
    v.aimAt(areas[i]);
    v.play().wait(0.2);
    v.letGo();
    // The bone shows some time after the x-ray is let go, so up to 6 s are allowed; the tap on it
    // is what completes the area.
    const auto bone = v.waitForToolPart("brokenBone", 6);
    if (!bone) return "no broken bone shows on the x-ray";
    v.play().wait(0.6);
    v.play().tapAt(*bone);
    v.play().wait(1.2);
  }
  v.play().wait(0.5);
  if (v.toolOut()) return "the x-ray is not put away after the last bone";
  return {};
}

// The polish's glass held against the part, then three quick strokes of its file to the left
// across the tool's own spot.
std::string polish(CareVisit& v, const TreeNode& target) {
  // Naming the glass as the hit spot makes aimAt bring the glass, and not the tool's hotspot, onto
  // the part.
  if (!v.take("menu.polish_icon", "glass")) return "the polish is not taken";
  v.aimAt(target);
  v.play().wait(0.3);
  v.letGo();
  const auto file = v.waitForToolPart("pile", 3);
  if (!file) return "the polish's file never shows";
  v.play().wait(0.4);
  for (int stroke = 0; stroke < 3; ++stroke) {
    // The file and the spots are read again before each stroke, because the last one may have
    // moved them.
    const auto pile = v.toolPart("pile");
    const auto spots = v.toolParts("hotspot");
    if (!pile || spots.size() < 2) return "the polish has no file or spot";
    // The file's own hit area lies inside it; the spot it is drawn across does not.
    const auto inPile = [&](const TreeNode& n) {
      return n.x >= pile->x && n.x + n.width <= pile->x + pile->width && n.y >= pile->y &&
             n.y + n.height <= pile->y + pile->height;
    };
    // Both areas are named "hotspot", so they are told apart by place: the one wholly inside the
    // file's box belongs to the file, the first one that is not is the spot to stroke.
    const auto fileSpot = std::find_if(spots.begin(), spots.end(), inPile);
    const auto spot = std::find_if_not(spots.begin(), spots.end(), inPile);
    if (fileSpot == spots.end() || spot == spots.end()) return "the polish's spots are not found";
    // The finger holds the file at its centre while the file's hit area does the work, so the
    // offset between the two is taken off each aim below.
    const rt::Point grip{pile->centreX(), pile->centreY()};
    const rt::Point offset{fileSpot->centreX() - grip.x, fileSpot->centreY() - grip.y};
    v.play().press(grip);
    const double y = spot->centreY() - offset.y;
    // The stroke starts and ends one file spot's width clear of the target. With a spot at 300
    // that is 60 wide, a file spot 20 wide and an offset of -5, the finger goes from 385 to 285,
    // which carries the file spot's centre from 380 to 280.
    const double from = spot->x + spot->width + fileSpot->width - offset.x;
    const double to = spot->x - fileSpot->width - offset.x;
    std::vector<rt::Point> path;
    // Brings the file to the start in steps of at most 20 pixels, halfway in height between the
    // grip and the stroke, until it is within 1 pixel.
    for (double x = grip.x; std::abs(x - from) > 1; x += std::clamp(from - x, -20.0, 20.0))
      path.push_back({x, grip.y + (y - grip.y) * 0.5});
    // Lands exactly on the start of the stroke, and keeps the path from being empty when the file
    // was already there.
    path.push_back({from, y});
    // Strokes count in design units: more than 25 a frame.
    for (double x = from; x > to; x -= 40 * v.play().unit())
      path.push_back({x, y});
    v.play().moveAlong(path);
    v.play().release(path.back());
    v.play().wait(0.7);
  }
  v.play().wait(3);
  return {};
}

// The wound and the bone area are looked up just before their tools are used, so their places are
// those left by the steps before.
std::string treatKitty(CareVisit& v) {
  if (auto fault = washAndDry(v); !fault.empty()) return fault;
  if (auto fault = pullOut(v, "menu.pliers_icon", "thistles_"); !fault.empty()) return fault;
  const auto wound = v.part("wound_0");
  if (!wound) return "the kitty has no wound";
  if (auto fault = snapOnto(v, "menu.seringe_icon", *wound, 2.6); !fault.empty()) return fault;
  if (auto area = v.part("xrayHotspot"); !area)
    return "no bone area";
  else if (auto fault = xray(v, {*area}); !fault.empty())
    return fault;
  if (!v.take("menu.straightener_icon")) return "the straightener is not taken";
  // Each whisker gets a single stroke with the same hold of the tool, which is let go after the
  // last one.
  for (const auto& whisker : v.parts("whisker_"))
    v.rub(whisker, 1);
  v.letGo();
  v.play().wait(2);
  return bandage(v, "menu.bandage_icon", "bandagesHotspot", 3);
}

std::string treatPony(CareVisit& v) {
  if (auto fault = washAndDry(v); !fault.empty()) return fault;
  if (auto area = v.part("xrayHotspot"); !area)
    return "no bone area";
  else if (auto fault = xray(v, {*area}); !fault.empty())
    return fault;
  if (auto fault = bandage(v, "menu.bandage_icon", "bandagesHotspot", 3); !fault.empty())
    return fault;
  if (auto fault = plasters(v, 3); !fault.empty()) return fault;
  // The glass is wide: held against one hoof it may polish a neighbour first.
  for (int tries = 0; tries < 6 && anyShown(v.parts("hooves_")); ++tries) {
    // Read again on each try, so a neighbour polished by chance is not chosen a second time; the
    // polish is taken from the shelf anew for every try.
    const auto hooves = v.parts("hooves_");
    const auto dull = std::find_if(hooves.begin(), hooves.end(),
                                   [](const TreeNode& n) { return n.shown && n.alpha > 0; });
    if (auto fault = polish(v, *dull); !fault.empty()) return fault;
  }
  if (anyShown(v.parts("hooves_"))) return "the polish leaves dull hooves";
  if (!v.take("menu.shine_spray_icon")) return "the shine spray is not taken";
  if (const auto coat = v.part("shineHotspot")) v.rub(*coat, 2);
  v.letGo();
  v.play().wait(0.5);
  return {};
}

// The cage comes off first. This pet is showered without the sponge, so washAndDry, which insists
// on bubbles, is not used.
std::string treatBunny(CareVisit& v) {
  if (!v.take("tools.cage_icon")) return "the cage cutter is not taken";
  // The cutter stays in the hand from lock to lock with half a second at each, and is let go after
  // the last.
  for (const auto& lock : v.parts("lockHotspot_")) {
    v.aimAt(lock);
    v.play().wait(0.5);
  }
  v.letGo();
  v.play().wait(2);
  // The shower clears the dirt before the towel takes the wetness and the wipe the eyes; the first
  // tool that leaves something ends the treatment.
  for (const auto& [picture, prefix] :
       {std::pair{"menu.shower_icon", "dirt_"}, std::pair{"menu.towel_icon", "wetness_"},
        std::pair{"tools.eye_wipe_icon", "eyeRheum_"}})
    if (auto fault = rubAway(v, picture, prefix, 12, 2); !fault.empty()) return fault;
  if (const auto eye = v.part("eyeHotspot_0"); !eye)
    return "the bunny has no eyes";
  else if (auto fault = snapOnto(v, "tools.eye_drops_icon", *eye, 4.5); !fault.empty())
    return fault;
  if (auto fault = pullOut(v, "menu.pliers_icon", "thistles_"); !fault.empty()) return fault;
  if (const auto mouth = v.part("mouthHotspot"); !mouth)
    return "the bunny has no mouth";
  else if (auto fault = snapOnto(v, "tools.pill_icon", *mouth, 3.5); !fault.empty())
    return fault;
  if (const auto poop = v.part("poopHotspot"); !poop)
    return "no droppings";
  else if (auto fault = snapOnto(v, "tools.poop_bin_icon", *poop, 3); !fault.empty())
    return fault;
  return {};
}

std::string treatChipmunk(CareVisit& v) {
  if (auto fault = washAndDry(v); !fault.empty()) return fault;
  if (const auto eye = v.part("eyeHotspot"); !eye)
    return "no black eye";
  else if (auto fault = snapOnto(v, "tools.cooler_icon", *eye, 3.5); !fault.empty())
    return fault;
  // The creams hide every blister 0.9 s after the last.
  if (auto fault = rubAway(v, "tools.cream_icon", "blister_", 2, 1, 1.5); !fault.empty())
    return fault;
  // All bone areas are done in one run of the x-ray, in the order in which parts returns them.
  if (auto fault = xray(v, v.parts("xrayHotspot_")); !fault.empty()) return fault;
  if (const auto mouth = v.part("mouthHotspot"); !mouth)
    return "no teeth";
  else if (auto fault = polish(v, *mouth); !fault.empty())
    return fault;
  // Pieces for each bandage set: one for set 0 and three each for sets 1 and 2, seven in all.
  // Every set begins with its own choice of colour.
  const int pieces[] = {1, 3, 3};
  for (int set = 0; set < 3; ++set) {
    const auto anyItem = v.shelfItemOfKind("MultipleSequencingItem");
    if (!anyItem) return "the bandage item is shut";
    v.play().tapAt(*anyItem);
    v.play().wait(0.3);
    if (!v.chooseInConsole()) return "the bandage console shows no colours";
    v.play().wait(0.3);
    for (int piece = 0; piece < pieces[set]; ++piece) {
      const auto place = v.part("bandagesHotspot_" + std::to_string(set));
      // Any open item of this class will do, so the shelf decides which piece comes next while the
      // place follows the set.
      const auto next = v.shelfItemOfKind("MultipleSequencingItem");
      if (!place || !next) return "no bandage piece for part " + std::to_string(set);
      v.take(*next);
      v.aimAt(*place);
      v.play().wait(0.1);
      v.letGo();
      v.play().wait(0.7);
    }
  }
  return {};
}

std::string treatBear(CareVisit& v) {
  if (!v.take("tools.hammer_icon")) return "the hammer is not taken";
  const auto ice = v.part("iceHotspot");
  if (!ice) return "no ice";
  // Stops swinging as soon as ice_3 is shown or can no longer be found, and after six swings at
  // the latest.
  for (int swing = 0; swing < 6 && v.part("ice_3", "") && !v.part("ice_3", "")->shown; ++swing) {
    // A swing is a leftward move of more than 25 design units in a frame.
    const double unit = v.play().unit();
    // Moves to 60 units right of the ice, then sweeps 120 units left at 40 units a frame, about
    // three frames, which is above the 25 a swing needs.
    v.aimAt({ice->centreX() + 60 * unit, ice->centreY()});
    v.aimAt({ice->centreX() - 60 * unit, ice->centreY()}, 40 * unit);
    v.play().wait(0.6);
  }
  v.letGo();
  v.play().wait(1);
  if (auto fault = rubAway(v, "menu.shower_icon", "dirt_", 6, 1, 0.6); !fault.empty()) return fault;
  if (!v.take("tools.blower_icon")) return "the blower is not taken";
  // Frost is judged by its alpha, and a frost part that is not found counts as gone.
  const auto frostLeft = [&] {
    const auto frost = v.part("frost");
    return frost && frost->alpha > 0;
  };
  // The blower stays in the hand while frost and wet fur are worked in turn, for up to twelve
  // passes, until both are gone.
  for (int pass = 0; pass < 12 && (anyShown(v.parts("wetness_")) || frostLeft()); ++pass) {
    if (const auto frost = v.part("frost")) v.rub(*frost, 1);
    for (const auto& wet : v.parts("wetness_"))
      if (wet.alpha > 0) v.rub(wet, 1);
  }
  v.letGo();
  v.play().wait(0.5);
  if (!v.take("tools.aerosol_icon")) return "the aerosol is not taken";
  // The mask is let go at once because its work starts from a button on the tool itself, which
  // needs a free finger; the long wait after the tap lets it run its course.
  v.letGo();
  v.play().wait(0.3);
  const auto button = v.toolPart("onButton");
  if (!button) return "the mask has no button";
  v.play().tapAt(*button);
  v.play().wait(12.5);
  if (auto fault = pullOut(v, "menu.pliers_icon", "thistles_"); !fault.empty()) return fault;
  if (auto fault = rubAway(v, "menu.bottle_icon", "infection_", 10, 1, 0.8); !fault.empty())
    return fault;
  if (auto fault = rubAway(v, "tools.cream_icon", "blister_", 2, 1, 1.5); !fault.empty())
    return fault;
  return plasters(v, 2);
}

}  // namespace

// Built once on the first call, so references to its entries stay valid for the whole run. The
// order matters: the first-start test takes the front entry as the puppy. The number is the count
// of levels the record must have completed before this pet's room is played, 0 for the puppy and
// 10 for the bear.
const std::vector<PetTreatment>& petTreatments() {
  static const std::vector<PetTreatment> pets = {
      {"PuppyCharacter", "ui.puppy_care_button_view", 0, treatPuppy},
      {"KittyCharacter", "ui.cat_care_button_view", 2, treatKitty},
      {"PonyCharacter", "ui.pony_care_button_view", 4, treatPony},
      {"BunnyCharacter", "ui.bunny_care_button_view", 6, treatBunny},
      {"ChipmunkCharacter", "ui.chipmunk_care_button_view", 8, treatChipmunk},
      {"BearCharacter", "ui.bear_care_button_view", 10, treatBear},
  };
  return pets;
}
