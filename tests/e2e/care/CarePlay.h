#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../DisplayTree.h"
#include "harness/GameHarness.h"
#include "runtime/display/Geometry.h"

// The real game on the headless harness, played only by what a `--script` file can say: every
// input and wait runs on the harness at once and is written down as a script line, so the play
// can be replayed by the program itself (`mossmend --headless --seed N --script FILE`) from the
// same saved record. Looking at the stage is the script's `tree`, read back.
class CarePlay {
 public:
  struct Start {
    // Levels saved as completed before the game starts, in map order.
    int levelsDone = 0;
    // No saved record at all: the game's very first start.
    bool firstStart = false;
    unsigned seed = 5;
    int width = 1024;
    int height = 768;
  };

  explicit CarePlay(Start start);
  ~CarePlay();
  CarePlay(const CarePlay&) = delete;
  CarePlay& operator=(const CarePlay&) = delete;

  void wait(double seconds);
  void tap(rt::Point at);
  void press(rt::Point at);
  void move(rt::Point to);
  void release(rt::Point at);
  void drag(rt::Point from, rt::Point to, double seconds);
  // The device sends the game to the background and brings it back.
  void deactivate();
  void activate();
  void tapAt(const TreeNode& node) { tap({node.centreX(), node.centreY()}); }
  // Moves the held pointer along the path, one point a frame.
  void moveAlong(const std::vector<rt::Point>& path);
  // A picture of the stage, now and when the script is replayed by the program.
  void shot(const std::string& fileName);

  // The stage as the script's `tree` command writes it.
  Tree look();

  GameHarness& harness() { return h_; }
  // Stage pixels to a design unit: the game fits its 768 units of height to the screen.
  double unit() const { return start_.height / 768.0; }
  const Start& start() const { return start_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // The script so far, ending with the tree and quit; the record it starts from is startRecord().
  std::string scriptText(const std::string& treeFile) const;
  // A copy of the data folder as it was before the game started.
  const std::filesystem::path& startRecord() const { return startRecord_; }

 private:
  void add(const std::string& line);

  Start start_;
  GameHarness h_;
  std::filesystem::path startRecord_;
  std::vector<std::string> lines_;
  // The frames of the wait the last line holds; 0 when it is no wait.
  long waitFrames_ = 0;
};
