#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

// A container with numbered frames (from 1) and labels. Promises:
// - a timeline child exists only on the frames it names (all frames when it names none) and is
//   one object across them; children added by code stay on every frame;
// - a playing clip advances one frame per displayed frame and loops;
// - going to an unknown label or a frame out of range leaves the frame as it was.
class Clip : public Container {
 public:
  Clip() = default;
  ~Clip() override;

  std::shared_ptr<DisplayObject> clone() const override;
  const char* className() const override { return "Clip"; }

  // Building the timeline (the art loader does this). frames empty = every frame.
  void addTimelineChild(const std::shared_ptr<DisplayObject>& child, std::vector<int> frames);
  void addLabel(const std::string& label, int frame);
  // Call after the timeline is built; shows frame 1.
  void setTotalFrames(int n);

  int totalFrames() const { return totalFrames_; }
  int currentFrame() const { return currentFrame_; }
  // The label of the current frame, empty when it has none.
  std::string currentLabel() const;
  const std::map<std::string, int>& labels() const { return labels_; }
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();

  // Advances every playing clip by one frame; the host calls it once per displayed frame.
  static void advancePlayingClips();

 private:
  struct TimelineEntry {
    std::shared_ptr<DisplayObject> child;
    std::vector<int> frames;
    bool onFrame(int f) const;
  };
  void showFrame(int frame);
  int frameOf(const std::string& label) const;

  std::vector<TimelineEntry> timeline_;
  std::map<std::string, int> labels_;
  int totalFrames_ = 1;
  int currentFrame_ = 1;
  bool playing_ = false;
  bool registered_ = false;  // in the list of playing clips
};

}  // namespace rt
