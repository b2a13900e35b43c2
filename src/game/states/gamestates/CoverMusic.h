#pragma once

// The cover soundtrack shared by the cover and the map.
class CoverMusic {
 public:
  CoverMusic() = delete;

  static constexpr double VOLUME = 0.5;

  // From the start, looping for ever, in "music"; a copy already playing is left as it is.
  static void playUnlessPlaying();
};
