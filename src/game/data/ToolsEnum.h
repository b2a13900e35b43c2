/*
 * Gathers shared string keys as constants, with no state or code. ToolsManager makes one tool for
 * each tool key and stores it under that text, and CareLevel uses the same keys to hold tools shut
 * while a quest is open. The beginning of a text tells its family, such as tools. or tool. for
 * tools, component. for components and bandages. for bandage sets, so a tool and a component with
 * like names stay apart.
 */
#pragma once

// The keys by which the care stage, the pets and the tools find each other: the 27 tool keys in
// the registry's creation order, the component keys every pet registers its components under,
// and the bandage-set names. Spellings are the game's own and are matched exactly.
struct ToolsEnum {
  // A tool key also needs a row in the table of ToolsManager.cpp; without one getTool() returns
  // null for it. Keep both lists in the same order, since keys() reports the table's.
  static constexpr const char* SPONGE_TOOL = "tools.sponge_tool";
  // CareLevel shuts this tool, like PLIER_TOOL, for both the iceberg and the cage quest.
  static constexpr const char* SHOWER_TOOL = "tools.shower_tool";
  static constexpr const char* TOWEL_TOOL = "tools.towel_tool";
  static constexpr const char* THERMO_TOOL = "tools.thermo_tool";
  static constexpr const char* SERINGE_TOOL = "tools.seringe_tool";
  static constexpr const char* FLEA_SPRAY_TOOL = "tools.flea_spray_tool";
  static constexpr const char* DISINFECTION_TOOL = "tools.disinfection_tool";
  static constexpr const char* BANDAGE_TOOL = "tools.bandage_tool";
  static constexpr const char* MULTIPLE_BANDAGE_TOOL = "tools.multiple_bandage_tool";
  static constexpr const char* ACCESORIES_TOOL = "tools.accesories_tool";
  static constexpr const char* CLOTHES_TOOL = "tools.clothes_tool";
  static constexpr const char* PLIER_TOOL = "tools.plier_tool";
  static constexpr const char* XRAY_TOOL = "tools.xray_tool";
  static constexpr const char* STRAIGHTENER_TOOL = "tools.straightener_tool";
  static constexpr const char* PLASTER_TOOL = "tools.plaster_tool";
  static constexpr const char* POLISH_TOOL = "tools.polish_tool";
  // The text is spelled shine_sparay_tool, so a literal typed from the constant's name would not
  // match.
  static constexpr const char* SHINE_SPRAY_TOOL = "tools.shine_sparay_tool";
  static constexpr const char* COOLER_TOOL = "tools.cooler_tool";
  static constexpr const char* CREAM_TOOL = "tools.cream_tool";
  // ToolsManager makes a CagePlierTool for this key, a different tool from the PlierTool under
  // PLIER_TOOL.
  static constexpr const char* CAGE_TOOL = "tools.cage_tool";
  // This key and the next three begin with tool. instead of tools., and here the text leaves out
  // the eye as well. A check for the prefix tools. would pass over these four.
  static constexpr const char* EYE_DROPS_TOOL = "tool.drops_tool";
  static constexpr const char* EYE_WIPE_TOOL = "tool.eye_wipe_tool";
  static constexpr const char* PILL_TOOL = "tool.pill_tool";
  static constexpr const char* POOP_BIN_TOOL = "tool.poop_bin_tool";
  static constexpr const char* HAMMER_TOOL = "tools.hammer_tool";
  static constexpr const char* BLOWER_TOOL = "tools.blower_tool";
  static constexpr const char* AEROSOL_TOOL = "tools.aerosol_tool";

  static constexpr const char* BATHING_COMPONENT = "component.bathing_component";
  static constexpr const char* WETTING_COMPONENT = "component.wetting_component";
  static constexpr const char* DIRT_CHECKER_COMPONENT = "component.dirt_checker_component";
  static constexpr const char* THERMO_COMPONENT = "component.thermo_component";
  static constexpr const char* INJECTION_COMPONENT = "component.injection_component";
  static constexpr const char* FLEAS_COMPONENT = "component.fleas_component";
  static constexpr const char* INFECTION_COMPONENT = "component.infection_component";
  static constexpr const char* BANDAGES_COMPONENT = "component.bandages_component";
  static constexpr const char* MULTIPLE_BANDAGES_COMPONENT =
      "component.multiple_bandages_component";
  static constexpr const char* PLASTERS_COMPONENT = "component.plasters_component";
  static constexpr const char* ACCESORIES_COMPONENT = "component.accesories_component";
  static constexpr const char* CLOTHING_COMPONENT = "component.clothing_component";
  static constexpr const char* THISTLES_COMPONENT = "component.thistles_component";
  static constexpr const char* XRAY_COMPONENT = "component.xray_component";
  static constexpr const char* WHISKERS_COMPONENT = "component.whiskers_component";
  // The text has hoove_component in the singular, unlike the constant's name.
  static constexpr const char* HOOVES_COMPONENT = "component.hoove_component";
  static constexpr const char* SHINE_COMPONENT = "component.shine_component";
  static constexpr const char* BRUISE_COMPONENT = "component.bruise_component";
  static constexpr const char* CREAM_COMPONENT = "component.cream_component";
  static constexpr const char* CAGE_COMPONENT = "component.cage_component";
  static constexpr const char* EYE_DROPS_COMPONENT = "component.eye_drops_component";
  static constexpr const char* EYE_WIPE_COMPONENT = "component.eye_wipe_component";
  static constexpr const char* PILL_COMPONENT = "component.pill_component";
  static constexpr const char* POOP_BIN_COMPONENT = "component.poop_bin_component";
  static constexpr const char* ICEBERG_COMPONENT = "component.iceberg_component";
  static constexpr const char* FROST_COMPONENT = "component.frost_component";
  static constexpr const char* HELPER_COMPONENT = "component.helper_component";
  static constexpr const char* TUTORIAL_COMPONENT = "component.tutorial_component";
  // Ends in _comp, not _component, so cutting one fixed suffix off the component texts does not
  // work for all of them.
  static constexpr const char* TREMORS_COMPONENT = "component.tremors_comp";
  // Nothing is registered under it.
  static constexpr const char* PARTICLE_COMPONENT = "component.particle_comp";
  static constexpr const char* BLINKING_COMPONENT = "component.blinker";

  // The sets are named by animal, and these four do not include the bunny or the bear that
  // CharacterClasses.cpp can also build.
  static constexpr const char* DOG_BANDAGES = "bandages.dog_bandages";
  static constexpr const char* CAT_BANDAGES = "bandages.cat_bandages";
  static constexpr const char* PONY_BANDAGES = "bandages.pony_bandages";
  static constexpr const char* CHIPMUNK_BANDAGES = "bandages.chipmunk_bandages";
  // A key of its own, not to be taken for HELPER_COMPONENT, whose text is
  // component.helper_component.
  static constexpr const char* INJECTION_HELPER = "helper.injection_helper";
};
