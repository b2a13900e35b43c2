#pragma once

#include <memory>
#include <string>

#include "data/Blueprint_SD.h"
#include "runtime/display/Clip.h"

// Makes the game's art by key, as plain pictures that take no presses.
// Promises:
// - every getAsset makes a new clip the caller owns, at the position cut toward zero, with input
//   off on the clip and on every child;
// - getAsset before setBlueprint throws std::logic_error; a key the registry lacks throws
//   std::out_of_range "Asset <id> not defined in dictionary"; getClass gives none for it;
// - there is only standard-resolution art: getHD() is false and HDFACTOR is 1.
class AssetFactory {
 public:
  AssetFactory() = delete;

  static constexpr double HDFACTOR = 1;

  static void setBlueprint(std::shared_ptr<Blueprint_SD> instance);
  static void setGraphicsToSD();
  static std::shared_ptr<rt::Clip> getAsset(const std::string& id, int x = 0, int y = 0);
  static std::shared_ptr<const rt::ArtClass> getClass(const std::string& id);
  static bool getHD() { return false; }

  // Input off for the object and everything under it.
  static void disableInput(rt::DisplayObject& object);
  // Input on again for the object and everything under it, for art that is pressed.
  static void enableInput(rt::DisplayObject& object);

 private:
  static const Blueprint_SD& blueprint();
  static inline std::shared_ptr<Blueprint_SD> blueprint_;
};
