#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/ArtTool.h"

// A tool that sprays while it is held: it follows the finger, plays its loop sound from the pick
// to the put-down, and while animating cycles its frames on a 0.2 s counter that counts down in
// update. Promises:
// - a frame whose counter goes below 0 sets it back to exactly 0.2, the excess dropped;
// - the counter and the frame shown survive a put-down and the next pick;
// - frames beyond the bands of frameFor are hidden and never shown.
class SprayingTool : public ArtTool {
 public:
  static constexpr double COUNTER_VALUE = 0.2;

  struct Setup {
    const char* artKey;
    // Frames are the picture's children with this prefix and 0, 1, 2, … until a name is missing.
    const char* framePrefix;
    int maxFrames;
    const char* loopKey;
    double loopVolume;
    // Stopped on put-down, else paused.
    bool stopLoop;
    // The point is the hotspot's place, else the origin.
    bool pointAtHotspot;
    // The pet is tested against the hotspot's shape, so the finger holds its middle.
    bool actsByHotspot;
    // On the frame of the counter's reset the frame shown stays, else the reset value's shows.
    bool keepFrameOnReset;
  };

  explicit SprayingTool(const Setup& setup);

  void activate() override;
  void deactivate() override;
  void update(double dt) override;
  void animate() override { isAnimating = true; }
  const rt::Point& getPoint() override;
  rt::Point workingEnd() override;

  double counter() const { return counter_; }
  const std::vector<std::shared_ptr<rt::DisplayObject>>& frames() const { return frames_; }

 protected:
  // The frame of counter c, or −1 for none: thirds of the cycle, the highest including 0.2.
  virtual int frameFor(double c) const;

 private:
  void show(int frame);

  Setup setup_;
  double counter_ = COUNTER_VALUE;
  std::vector<std::shared_ptr<rt::DisplayObject>> frames_;
};
