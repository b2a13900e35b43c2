#pragma once

#include <memory>

// The game's one data object: the screen geometry measured at start-up.
// Promises:
// - one instance for the run, reached by getInstance(); tests drop it through rt::resetAll();
// - the geometry is unset (0) until measureScreen and fixed by it from then on.
class AppData {
  struct Key {};

 public:
  static constexpr double ORIGINAL_WIDTH = 960;
  static constexpr double ORIGINAL_HEIGHT = 768;

  // Class-wide, set by measureScreen.
  static inline double WIDTH_SCALE = 0;
  static inline double HEIGHT_SCALE = 0;
  static inline double NEW_WIDTH = 0;
  static inline double NEW_HEIGHT = 0;

  explicit AppData(Key);
  static std::shared_ptr<AppData> getInstance();

  // Takes the device's full-screen sides in either order: the game is always landscape.
  void measureScreen(double fullScreenWidth, double fullScreenHeight);

  double appScaleX = 0;
  double appScaleY = 0;

 private:
  static inline std::shared_ptr<AppData> instance_;
};
