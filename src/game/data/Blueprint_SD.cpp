/*
 * Turns a fixed table of art keys into a list in table order and a map from key to art class, then
 * answers lookups from the map. An id the map lacks ends there with an empty result, and the art
 * library is not asked. For a known id the library currently shared is told the key's mapping
 * first and is then asked for a clip or a class, so mapping always comes before loading. The
 * instance is built on demand, and a registered reset drops it so that the next request builds a
 * fresh one.
 */
#include "data/Blueprint_SD.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"

namespace {

// The shared art library, told which class the key stands for. Telling it on each use keeps the
// mapping even when the library was replaced (another asset folder) after the registry was built.
rt::ArtLibrary& artFor(const std::string& key, const std::string& artClass) {
  auto& library = rt::ArtLibrary::shared();
  // Only a key that differs from its class needs a mapping: "ui.replay_button_view" is mapped to
  // "PlayAgainGraphics", while "ui.title_view" is its own class and is passed over. The same pair
  // is sent again on each lookup, so mapKeyToClass has to accept repeats.
  if (artClass != key) library.mapKeyToClass(key, artClass);
  return library;
}

// Holds plain pointers to string literals, so the table owns nothing; the constructor copies the
// texts into std::string members.
struct Row {
  const char* key;
  // Has to point at a real string and never be null, because the constructor reads its first
  // character to see whether the row names a class.
  const char* artClass = "";
};

// Every key, in registry order; a row without an art class names a class of its own, the key.
const Row kRegistry[] = {
    {"ui.play_button_view"},
    {"ui.next_button_view"},
    {"ui.replay_button_view", "PlayAgainGraphics"},
    {"ui.gallery_button_view"},
    {"ui.credits_button_view", "CreditsGraphics"},
    {"ui.settings_button_view", "SettingsGraphics"},
    {"ui.check_button_view"},
    {"ui.rate_app_button_view", "RateGraphics"},
    {"ui.more_games_button_view", "MoreGamesGraphics"},
    {"ui.thumbs_button_view"},
    {"ui.camera_roll_button_view", "CameraRollGraphics"},
    {"ui.for_parents_button_view", "ParentsGraphics"},
    {"ui.title_view"},
    {"ui.basic_level_button_view"},
    {"ui.basic_minigame_button_view"},
    {"ui.puppy_care_button_view"},
    {"ui.cat_care_button_view"},
    {"ui.pony_care_button_view"},
    {"ui.bunny_care_button_view"},
    {"ui.chipmunk_care_button_view"},
    {"ui.bear_care_button_view"},
    {"ui.puppy_minigame_button_view"},
    {"ui.cat_minigame_button_view"},
    {"ui.pony_minigame_button_view"},
    {"ui.bunny_minigame_button_view"},
    {"ui.chip_minigame_button_view"},
    {"ui.coming_soon_button_view"},
    {"lamp.lamp_view"},
    {"map.helicopter_view"},
    {"map.helicopter_shadow_view"},
    {"panel.win_panel_view"},
    {"panel.saved_panel_view"},
    {"panel.game_over_panel_view"},
    {"pointer.yellow_hand_pointer_view"},
    {"character.dog_character_view", "DogCharacter"},
    {"character.cat_character_view", "CatCharacter"},
    {"character.horse_character_view", "HorseCharacter"},
    {"character.rabbit_character_view", "BunnyCharacter"},
    {"character.chipmunk_character_view", "ChipmunkCharacter"},
    {"character.bear_character_view", "BearCharacter"},
    {"menu.column_menu_view"},
    {"menu.top_shelf_window_view"},
    {"menu.shelf_window_view"},
    {"menu.sponge_icon"},
    {"menu.shower_icon"},
    {"menu.towel_icon"},
    {"menu.thermo_icon"},
    {"menu.seringe_icon"},
    {"menu.spray_icon"},
    {"menu.bottle_icon"},
    {"menu.bandage_icon"},
    {"menu.accesories_icon"},
    {"menu.clothes_icon"},
    {"menu.cat_clothes_icon"},
    {"menu.cat_hats_icon"},
    {"menu.pliers_icon"},
    {"menu.radiography_icon"},
    {"menu.straightener_icon"},
    {"menu.plaster_icon"},
    {"menu.polish_icon"},
    {"menu.shine_spray_icon"},
    {"menu.horse_hair_icon"},
    {"menu.horse_clothes_icon"},
    {"menu.chipmunk_hair_icon"},
    {"menu.chipmunk_clothes_icon"},
    {"menu.bunny_glasses_icon"},
    {"menu.bunny_clothes_icon"},
    {"menu.bear_glasses_icon"},
    {"menu.bear_clothes_icon"},
    {"menu.straightener_tool_view"},
    {"menu.polish_tool_view"},
    {"tools.cooler_icon"},
    {"tools.cream_icon"},
    {"tools.cage_icon"},
    {"tools.eye_drops_icon"},
    {"tools.eye_wipe_icon"},
    {"tools.pill_icon"},
    {"tools.poop_bin_icon"},
    {"tools.hammer_icon"},
    {"tools.blower_icon"},
    {"tools.aerosol_icon"},
    {"tools.shower_bubble_view"},
    {"tools.shower_tool_view"},
    {"tools.towel_tool_view"},
    {"tools.thermo_tool_view"},
    {"tools.seringe_tool_view"},
    {"tools.flea_spray_tool_view"},
    {"tools.disinfection_tool_view"},
    {"tools.pliers_tool_view"},
    {"tools.xray_tool_view"},
    {"tools.horse_xray_tool_view"},
    {"tools.chipmunk_neck_xray_tool_view"},
    {"tools.chipmunk_hand_xray_tool_view"},
    {"tools.chipmunk_leg_xray_tool_view"},
    {"tools.shine_spray_tool_view"},
    {"tools.star_shine_view"},
    {"tools.cooler_tool_view"},
    {"tools.cream_tool_view"},
    {"tools.cage_tool_view"},
    {"tools.eye_drops_view"},
    {"tools.eye_wipe_view"},
    {"tools.pill_view"},
    {"tools.poop_bin_view"},
    {"tools.bin_view"},
    {"tools.hammer_view"},
    {"tools.blower_view"},
    {"tools.aerosol_view"},
    {"tools.dog_bandage_0"},
    {"tools.dog_bandage_1"},
    {"tools.dog_bandage_2"},
    {"tools.dog_bandage_icon"},
    {"tools.cat_bandage_0"},
    {"tools.cat_bandage_1"},
    {"tools.cat_bandage_2"},
    {"tools.cat_bandage_icon"},
    {"tools.horse_bandage_0"},
    {"tools.horse_bandage_1"},
    {"tools.horse_bandage_2"},
    {"tools.horse_bandage_icon"},
    {"tools.chip_neck_bandage_icon"},
    {"tools.chip_neck_bandage_0"},
    {"tools.chip_hand_bandage_icon"},
    {"tools.chip_hand_bandage_0"},
    {"tools.chip_hand_bandage_1"},
    {"tools.chip_hand_bandage_2"},
    {"tools.chip_leg_bandage_icon"},
    {"tools.chip_leg_bandage_0"},
    {"tools.chip_leg_bandage_1"},
    {"tools.chip_leg_bandage_2"},
    {"tools.console_view"},
    {"tools.console_close_button"},
    {"tools.tray_view"},
    {"tools.tray_thistle_view"},
    {"tools.tray_thistle_ball_view"},
    {"tools.tray_piranha_red_view"},
    {"tools.tray_piranha_blue_view"},
    {"tools.tray_piranha_orange_view"},
    {"tools.horse_magnifiy_view"},
    {"tools.chipmunk_magnifiy_view"},
    {"tools.awareness_circle_view"},
    {"plaster_view_0"},
    {"plaster_view_1"},
    {"plaster_view_2"},
    {"plaster_view_3"},
    {"plaster_view_4"},
    {"plaster_view_5"},
    {"plaster_view_6"},
    {"plaster_view_7"},
    {"puppygame.bar_view"},
    {"puppygame.chef_view"},
    {"puppygame.pink_chair_view"},
    {"puppygame.yellow_chair_view"},
    {"puppygame.burger_bowl_view"},
    {"puppygame.hotdog_bowl_view"},
    {"puppygame.hotdog_food_view"},
    {"puppygame.burger_food_view"},
    {"puppygame.rotten_food_view"},
    {"puppygame.cheeseburger_food_view"},
    {"puppygame.bonus_burger_food_view"},
    {"puppygame.bonus_hotdog_food_view"},
    {"puppygame.dog_minigame_view"},
    {"kittygame.cat_minigame_view"},
    {"kittygame.blue_cushion_view"},
    {"kittygame.pink_cushion_view"},
    {"kittygame.purple_cushion_view"},
    {"kittygame.red_balloon_view"},
    {"kittygame.pink_balloon_view"},
    {"kittygame.purple_balloon_view"},
    {"kittygame.bonus_balloon_view"},
    {"kittygame.bomb_balloon_view"},
    {"kittygame.debris_view"},
    {"kittygame.big_wheel_view"},
    {"kittygame.small_wheel_view"},
    {"ponygame.pony_minigame_view"},
    {"ponygame.machine_view"},
    {"ponygame.cupcake_view"},
    {"ponygame.horseshoe_view"},
    {"ponygame.horseshoe_view_1"},
    {"ponygame.horseshoe_view_2"},
    {"ponygame.horseshoe_view_3"},
    {"ponygame.horseshoe_shine_view"},
    {"ponygame.bereaking_horseshoe_view"},
    {"ponygame.hammer_view"},
    {"ponygame.curtains_view"},
    {"bunnygame.bunny_minigame_view"},
    {"bunnygame.carrot_view"},
    {"bunnygame.earth_mound_view"},
    {"bunnygame.mole_view"},
    {"bunnygame.cart_view"},
    {"chipmunkgame.chipmunk_minigame_view"},
    {"chipmunkgame.blue_button_view"},
    {"chipmunkgame.pink_button_view"},
    {"chipmunkgame.purple_button_view"},
    {"chipmunkgame.yellow_button_view"},
    {"chipmunkgame.blue_road_view"},
    {"chipmunkgame.pink_road_view"},
    {"chipmunkgame.purple_road_view"},
    {"chipmunkgame.yellow_road_view"},
    {"chipmunkgame.blue_bug_view"},
    {"chipmunkgame.pink_bug_view"},
    {"chipmunkgame.purple_bug_view"},
    {"chipmunkgame.yellow_bug_view"},
    {"chipmunkgame.blue_light_view"},
    {"chipmunkgame.pink_light_view"},
    {"chipmunkgame.green_light_view"},
    {"minigameui.progress_bar_view"},
    {"comic.pic_view_0"},
    {"comic.pic_view_1"},
    {"comic.pic_view_2"},
    {"comic.puppy_comic_0"},
    {"comic.puppy_comic_1"},
    {"comic.puppy_comic_2"},
    {"comic.cat_comic_0"},
    {"comic.cat_comic_1"},
    {"comic.cat_comic_2"},
    {"comic.pony_comic_0"},
    {"comic.pony_comic_1"},
    {"comic.pony_comic_2"},
    {"comic.bunny_comic_0"},
    {"comic.bunny_comic_1"},
    {"comic.bunny_comic_2"},
    {"comic.chip_comic_0"},
    {"comic.chip_comic_1"},
    {"comic.chip_comic_2"},
    {"comic.bear_comic_0"},
    {"comic.bear_comic_1"},
    {"comic.bear_comic_2"},
    {"gallery.girl_view"},
    {"gallery.dog_view"},
    {"gallery.dog_game_view"},
    {"gallery.cat_view"},
    {"gallery.cat_game_view"},
    {"gallery.pony_view"},
    {"gallery.pony_game_view"},
    {"gallery.bunny_view"},
    {"gallery.bunny_game_view"},
    {"gallery.chip_view"},
    {"gallery.chip_game_view"},
    {"gallery.bear_view"},
    {"fx.small_earth"},
    {"fx.medium_earth"},
    {"fx.large_earth"},
    {"fx.small_ice"},
    {"fx.medium_ice"},
    {"fx.large_ice"},
    {"fx.blue_star", "BlueStarParticle"},
    {"fx.orange_star", "OrangeStarParticle"},
    {"fx.yellow_star", "YellowStarParticle"},
    {"fx.gray_star"},
    {"fx.snowflake"},
};

}  // namespace

// Walks the table once and fills both containers from the same row, so entries_ keeps the table's
// order while byKey_ serves the lookups.
Blueprint_SD::Blueprint_SD(Key) {
  for (const auto& row : kRegistry) {
    // Settles the class name for the row: "fx.blue_star" gives "BlueStarParticle", and
    // "fx.gray_star", which names no class, gives "fx.gray_star". From here on a key without a
    // class needs no special case.
    const std::string artClass = *row.artClass ? row.artClass : row.key;
    entries_.push_back({row.key, artClass});
    // emplace keeps the first class for a repeated key, whereas entries_ would take both rows, so
    // keys must stay unique for the two to agree.
    byKey_.emplace(row.key, artClass);
    // Called for its side effect alone: the library learns the mapping now, before any lookup has
    // gone through this class.
    artFor(row.key, artClass);
  }
}

// Builds the registry when there is none, which is the case on the first call and again after a
// reset.
std::shared_ptr<Blueprint_SD> Blueprint_SD::getInstance() {
  // The initializer of a function static runs once, so the reset is registered a single time even
  // though the instance may be built again later.
  static const bool registered = [] {
    // Drops only the registry's own hold. A caller that still has the shared pointer keeps the old
    // object alive, and the next getInstance makes a separate one.
    rt::registerReset([] { instance_.reset(); });
    return true;
  }();
  (void)registered;
  if (!instance_) instance_ = std::make_shared<Blueprint_SD>(Key{});
  return instance_;
}

// A null result means the id is not registered; a registered id whose art is missing shows up as
// an exception from the library instead. Callers have to tell these two cases apart.
std::shared_ptr<rt::Clip> Blueprint_SD::getAsset(const std::string& id) const {
  const auto artClass = artClassOf(id);
  if (!artClass) return nullptr;
  // artFor renews the mapping before createByKey runs. The library is given the key, not the class
  // name, and relies on that mapping to get from one to the other.
  return artFor(id, *artClass).createByKey(id);
}

// Takes the same path as getAsset, with the same null for an unregistered id, but stops at the
// class and creates no clip.
std::shared_ptr<const rt::ArtClass> Blueprint_SD::getClass(const std::string& id) const {
  const auto artClass = artClassOf(id);
  if (!artClass) return nullptr;
  return artFor(id, *artClass).classForKey(id);
}

// Looks for an exact match and returns a copy of the name, so the result stays valid after a
// reset. "character.rabbit_character_view" gives "BunnyCharacter", and "fx.snowflake" gives
// itself.
std::optional<std::string> Blueprint_SD::artClassOf(const std::string& id) const {
  const auto found = byKey_.find(id);
  if (found == byKey_.end()) return std::nullopt;
  return found->second;
}
