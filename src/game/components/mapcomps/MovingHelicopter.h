#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/signal/Signal.h"

// The helicopter of the map: flies to a chosen level button at 400 map units a second, lands
// beside it with a dip, lowers its ladder frame by frame and then sends completed. Promises:
// - input is off for it and its children; it starts at scale 0.75, drawn facing right;
// - the rotor loop shows the next rotor frame every 0.05 s from start until reset;
// - moveTo faces the button first (an equal x keeps the facing) and lands 56 (care) or 47
//   (minigame) units beside it on the side it came from, 86 above it but never above y = 86;
// - completed comes t + 0.7 + 0.04 × (ladder frames − 1) + 1 s after moveTo, t the flight time;
// - reset cancels the flight, the dip and every pending step and restores the scale; the
//   position and the facing stay.
class MovingHelicopter : public rt::Container {
 public:
  static constexpr const char* VIEW_KEY = "map.helicopter_view";
  static constexpr double SCALE = 0.75;
  static constexpr double SPEED = 400;
  static constexpr double CARE_OFFSET = 56;
  static constexpr double MINIGAME_OFFSET = 47;
  static constexpr double LANDING_HEIGHT = 86;
  static constexpr double ROTOR_STEP = 0.05;
  static constexpr double LADDER_STEP = 0.04;
  static constexpr double ENGINE_VOLUME = 0.5;

  MovingHelicopter();

  const char* className() const override { return "MovingHelicopter"; }

  void start();
  void playSound();
  void stopSound();
  void moveTo(double x, double y, const std::string& type);
  void reset();

  // −1: as drawn, flying right; +1: mirrored, flying left.
  int orientation() const { return orientation_; }
  const std::shared_ptr<rt::Clip>& view() const { return view_; }

  rt::Signal<> completed;

 private:
  // Frames of one series, each showing itself and hiding the one before it (the last for the
  // first).
  struct Series {
    std::vector<std::shared_ptr<rt::DisplayObject>> frames;
    void show(std::size_t i) const;
    void hideAll() const;
  };

  static Series collect(const std::shared_ptr<rt::Container>& parent, const std::string& prefix);
  void rotorStep();
  void startLadder();
  void ladderStep();
  void playLadderSound();
  void dispatchCompleted();
  void tweenEngineVolume(double volume) const;

  std::shared_ptr<rt::Clip> view_;
  std::shared_ptr<rt::DisplayObject> cockpit_;
  Series tailRotor_, mainRotor_, ladder_;
  std::size_t rotorCount_ = 0;
  std::size_t ladderCount_ = 0;
  int orientation_ = -1;
};
