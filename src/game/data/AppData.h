#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/lifetime/Singleton.h"
#include "runtime/storage/Record.h"

// The saved record "com.quillfen.stuff" and the screen geometry measured at start-up.
// Promises:
// - one instance for the run, reached by getInstance(); the first call opens the record in the
//   data folder and loads every key; tests drop it through rt::resetAll();
// - a key that is absent loads as its default; one stored with another type or length loads from
//   the backup when the backup's is good, else as its default, with a warning naming the
//   record's file and the key; loading never throws;
// - the lists reach the disk only through saveData; the two flags are flushed by their setters;
//   a refused flush is logged by the storage and reported as false, never as saved;
// - the geometry is unset (0) until measureScreen and fixed by it from then on.
class AppData {
 public:
  static constexpr const char* RECORD_NAME = "com.quillfen.stuff";
  static constexpr double ORIGINAL_WIDTH = 960;

  // Class-wide, set by measureScreen.
  static inline double WIDTH_SCALE = 0;
  static inline double HEIGHT_SCALE = 0;
  static inline double NEW_WIDTH = 0;
  static inline double NEW_HEIGHT = 0;

  // Where the record lives; the user's data folder unless set before the first getInstance().
  static void setDataFolder(std::filesystem::path folder);

  explicit AppData(rt::SingletonKey);
  static std::shared_ptr<AppData> getInstance();

  // Takes the device's full-screen sides in either order: the game is always landscape.
  void measureScreen(double fullScreenWidth, double fullScreenHeight);

  double appScaleX = 0;
  double appScaleY = 0;

  // Each grows the list in memory as needed; nothing is written until saveData.
  void storeLevelCompletion(int id, bool b);
  void storeCharacterClothing(int id, int i);
  void storeCharacterAccesory(int id, int i);
  // Writes the three lists together and flushes; false when the device refused.
  bool saveData();

  const std::vector<bool>& getLevelsCompletion() const { return levelsCompletion_; }
  const std::vector<int>& getCharacterClothing() const { return characterClothing_; }
  const std::vector<int>& getCharacterAccesory() const { return characterAccesory_; }

  static bool firstGame();
  // Stores and flushes whatever the value.
  static void setFirstGame(bool value);
  static int galleryVisited();
  // Only 1 is stored (and flushed): 0 means a hint was shown in this run alone.
  static void setGalleryVisited(int value);

 private:
  friend class rt::Singleton<AppData>;
  // Forgets the folder and the measured geometry.
  static void resetClassState();
  void load();
  // The value under `key` when it is a T that passes `valid`, else the backup's when that one
  // does, else none (with a warning either way); none and no warning when the key is absent.
  template <class T>
  std::optional<T> loadChecked(const char* key, const char* expected, bool (*valid)(const T&));
  std::optional<std::vector<int>> loadOutfits(const char* key);

  static inline std::optional<std::filesystem::path> folder_;

  rt::Record record_;
  std::vector<bool> levelsCompletion_;
  std::vector<int> characterClothing_;
  std::vector<int> characterAccesory_;
  bool firstGame_ = false;
  int galleryVisited_ = -1;
};
