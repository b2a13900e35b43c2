#pragma once

#include <random>
#include <string>
#include <vector>

#include "CarePlay.h"

// A child who plays a care level only by copying the yellow hint hand. It reads the screen as the
// `tree` command writes it - what shows and where it is drawn - and acts by pointer alone: where
// the hand's press ring shows it puts its finger down (off by up to 20 units, drawn from its
// seed), moves as the ring moves (at most 800 units a second) and lifts where the ring goes; a
// hand that only points is a tap at its fingertip. It waits at least 0.4 s between gestures and
// up to 10 s for a hand, not counting while a tool out on the screen visibly works; where the
// screen shows an obvious button (the comic's next, check, the camera, next) it presses it. It
// knows nothing of the game's code: no offsets, tables or positions.
class HintFollower {
 public:
  HintFollower(CarePlay& play, unsigned seed);

  // Plays the room that shows until the map shows again; the fault, or empty when it got there.
  // Gives up after `seconds` of play.
  std::string playRoom(double seconds);
  // What it did, one line a gesture, for a fault report.
  const std::vector<std::string>& diary() const { return diary_; }

 private:
  struct Ring {
    bool handShows = false;
    bool pressed = false;
    double x = 0, y = 0;  // stage pixels
  };
  struct Sample {
    double x, y;
    long frames;  // since the press
  };

  Ring ring(const Tree& tree) const;
  // Waits for the hand's finger to go down and records the gesture until it comes up; false
  // when the hand showed no press in that time (a pointing hand, or none at all).
  bool watchGesture(std::vector<Sample>& gesture, Ring& lastSeen);
  void copy(const std::vector<Sample>& gesture);
  void tapAt(double x, double y);
  bool pressButton(const Tree& tree);
  void note(const std::string& line);
  void wait(double seconds);
  // Each press, move and release of the finger takes a frame of the game's time.
  void passed(long frames);

  CarePlay& play_;
  std::mt19937 random_;
  double elapsed_ = 0;
  bool cameraPressed_ = false;
  std::string toolsBefore_;
  std::vector<std::string> diary_;
};
