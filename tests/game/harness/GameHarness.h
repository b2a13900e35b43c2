#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "MossmendGame.h"
// What the entry and game objects hand out, complete for every test that drives them.
#include "components/display/MobileSplashScreen.h"
#include "components/mapcomps/MovingHelicopter.h"
#include "data/AppData.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "mobile/signals/TickSignal.h"
#include "runtime/host/StageHost.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/storage/Record.h"

// The real game on the stage host without a window, as `mossmend --headless` runs it, with a
// data folder of its own (saved record, analytics.jsonl, snapshots), silent recorded sound and
// recorded URLs. Every harness starts from a fresh process state and drops it again when it goes,
// so each test gets a new game. Nothing runs until start().
class GameHarness {
 public:
  struct Options {
    // The screen; one narrower than 4:3 shows a 4:3 stage as wide as it, as the game does.
    int width = 1024;
    int height = 768;
    double dpi = 132;
    // A data folder to reuse (a second run on the same record); a new one when empty.
    std::filesystem::path dataFolder;
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Builds the entry object on the stage; the splash is up, nothing has run yet.
  void start();
  // start, then runs until the splash has ended and the cover shows.
  void startToCover();

  // Time and input, in stage pixels; each runs frames as StageHost does.
  void wait(double seconds);
  void frames(long count);
  void longFrame(double seconds);
  void tap(double x, double y);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void drag(double x1, double y1, double x2, double y2, double seconds);
  void deactivate();
  void activate();

  rt::StageHost& host() { return host_; }
  rt::Stage& stage() { return *host_.stage(); }
  std::shared_ptr<Main> main() const;
  // The game object; none before start().
  std::shared_ptr<MossmendGame> game() const;
  // Whether the game's screen machine is on the screen with that id.
  bool onScreen(const std::string& screenId) const;

  // Objects on the stage, depth first, back to front; hidden ones included.
  std::shared_ptr<rt::DisplayObject> find(const std::string& name) const;
  std::shared_ptr<rt::DisplayObject> findByArtKey(const std::string& artKeyOrClass) const;
  std::vector<std::shared_ptr<rt::DisplayObject>> findAll(
      const std::function<bool(const rt::DisplayObject&)>& match) const;
  // Shown: it and every ancestor visible.
  static bool shown(const rt::DisplayObject& object);

  // What a player heard: every voice started, in order, and whether a key sounds now.
  rt::RecordingBackend& sound() const;
  std::vector<std::string> soundsStarted() const;
  bool isHeard(const std::string& key) const;

  // The saved record as it is on disk now.
  rt::Record savedRecord() const;
  // Texts of the analytics events in the log, in order, and the kinds of every line
  // ("session-start", "event", "session-end").
  std::vector<std::string> analyticsEvents() const;
  std::vector<std::string> analyticsKinds() const;
  int analyticsCount(const std::string& text) const;
  std::vector<std::string> urlsOpened() const;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  struct LogLine {
    std::string kind, text;
  };
  std::vector<LogLine> analyticsLines() const;

  Options options_;
  std::filesystem::path dataFolder_;
  bool ownsFolder_ = false;
  rt::StageHost host_;
  std::shared_ptr<rt::RecordingBackend> sound_;
};
