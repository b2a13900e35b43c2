/*
 * Plays one care level through a CareVisit and reports what it changed. playCareLevel() gets to
 * the map, then playCareLevelFromMap() treats and dresses the pet and reads the outcome from
 * AppData, the map and the snapshot folder. A step that fails leaves its reason in fault.
 */
#include "CareLevelPlay.h"

#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"

namespace {

// The width of the map's button for the level at this place in map order; 0 when not shown.
double mapButtonWidth(CareVisit& visit, int level) {
  const auto& table = LevelSelectMap::buttonTable();
  // After the last level there is no next button, so the width is 0 and nextUnlocked stays false.
  if (level >= static_cast<int>(table.size())) return 0;
  const std::string picture = table[static_cast<std::size_t>(level)].artKey;
  const auto tree = visit.look();
  for (std::size_t i = 0; i < tree.nodes().size(); ++i)
    if (tree.at(i).className == "LevelSelectButton" &&
        tree.below(i, [&](const TreeNode& n) { return n.key == picture; }))
      return tree.at(i).width;
  return 0;
}

}  // namespace

int snapshotsIn(const std::filesystem::path& dataFolder) {
  int n = 0;
  std::error_code ec;
  // With an error_code, a missing folder gives an empty loop and a count of 0.
  for (const auto& file : std::filesystem::directory_iterator(dataFolder / "snapshots", ec))
    n += file.path().extension() == ".png";
  return n;
}

CareLevelResult playCareLevelFromMap(CareVisit& visit, const PetTreatment& pet,
                                     OutfitPresses outfit) {
  CareLevelResult result;
  // Must be measured before playing, while the next level still has its old size.
  const double lockedWidth = mapButtonWidth(visit, pet.level + 1);
  if (!visit.intoTheRoom(pet.mapButton)) {
    result.fault = "the room never opened";
    return result;
  }
  result.fault = pet.cure(visit);
  // Dressing up is skipped after a failed cure, which keeps the first fault.
  if (result.fault.empty() && !visit.dressUpAndFinish(outfit.accessory, outfit.clothes))
    result.fault = "the dressing up did not lead back to the map";
  // The next level's button grows to its reachable size.
  visit.play().wait(2);
  const auto app = AppData::getInstance();
  // Two neighbouring levels share an outfit entry: 4 and 5 both give 2.
  const auto careID = static_cast<std::size_t>(pet.level / 2);
  const auto& done = app->getLevelsCompletion();
  result.completed = done.size() > static_cast<std::size_t>(pet.level) &&
                     done[static_cast<std::size_t>(pet.level)];
  if (app->getCharacterClothing().size() > careID)
    result.clothing = app->getCharacterClothing()[careID];
  if (app->getCharacterAccesory().size() > careID)
    result.accessory = app->getCharacterAccesory()[careID];
  const double width = mapButtonWidth(visit, pet.level + 1);
  // A level made reachable grows from its locked size (and may show its wings).
  result.snapshots = snapshotsIn(visit.play().harness().dataFolder());
  // Needs more than a tenth of growth: from 50, a width of 55 is not enough.
  result.nextUnlocked = lockedWidth > 0 && width > lockedWidth * 1.1;
  return result;
}

CareLevelResult playCareLevel(CarePlay& play, const PetTreatment& pet, OutfitPresses outfit) {
  CareVisit visit(play, pet.pet);
  if (!visit.toTheMap()) return {.fault = "the map never showed"};
  return playCareLevelFromMap(visit, pet, outfit);
}
