#pragma once

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sound/SoundBackend.h"

namespace rt {

// A silent backend that keeps what a player would have heard, and when: tests and headless runs
// read it. Its clock moves by each frame's dt (or is set); a voice plays for its sound's length:
// as set, else the file's or the placeholder's own (a file it cannot read ends at the next frame).
class RecordingBackend final : public SoundBackend {
 public:
  enum class Action { Start, Pause, Resume, Stop, Level, End };

  struct Event {
    Action action;
    VoiceId voice;
    std::string key;
    std::string group;
    double time;
    long frame;
    double volume;
    bool muted;
  };

  struct Voice {
    VoiceId id;
    VoiceStart start;
    double volume;
    bool muted;
    bool paused;
    double startedAt;
    long startFrame;
    // Seconds it has sounded, pauses not counted.
    double played;
  };

  std::optional<VoiceId> start(const VoiceStart& voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void setLevel(VoiceId voice, double volume, bool muted) override;
  bool isSounding(VoiceId voice) const override;
  // Moves the clock by dt and counts one frame.
  void advance(double dt) override;

  // Moves the clock to an absolute time (never back); frames are not counted.
  void setTime(double seconds);
  double time() const { return time_; }
  long frame() const { return frame_; }
  void setLength(const std::string& key, double seconds);

  const std::vector<Event>& events() const { return events_; }
  // Voices that have not ended or been stopped, in start order.
  std::vector<Voice> voices() const;
  // Whether a voice of the key sounds now and can be heard: not paused, not muted, volume above 0.
  bool isHeard(const std::string& key) const;

 private:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  struct Entry {
    Voice voice;
    double duration;
    bool ended;
  };

  double lengthOf(const VoiceStart& voice);
  void record(Action action, const Entry& entry);

  std::map<VoiceId, Entry> entries_;
  std::map<std::string, double> lengths_;                 // as set
  std::map<std::pair<std::string, bool>, double> found_;  // by key and whether it loops
  std::vector<Event> events_;
  VoiceId next_ = 1;
  double time_ = 0.0;
  long frame_ = 0;
};

}  // namespace rt
