#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/lifetime/Singleton.h"

namespace rt {

class RepeatedPauses;
struct LogOutput;

// Analytics kept on this machine. Promises:
// - every session start, event and session end is appended as one JSON line with a UTC time to
//   the log file (<data-dir>/analytics.jsonl, set at start-up); nothing is sent anywhere;
// - the API key is checked for its form and never written or logged;
// - the log keeps only its newest lines once it grows past 256 KB;
// - pauses and resumes that repeat the last two logged are counted, not logged again: the count
//   comes as one "repeated" line (the cycle's lines and times) before the next other line, or at
//   the end of the run;
// - a log that cannot be written costs one warning until it can be written again, and the game
//   goes on; without a log file the lines are dropped.
class Analytics {
 public:
  explicit Analytics(SingletonKey);
  ~Analytics();
  static Analytics& getInstance();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  bool isSupported() const { return true; }
  // Throws std::invalid_argument when the key does not have the service's form.
  void startSession(std::string_view apiKey);
  void logEvent(const std::string& text);
  void endSession();

  void setLogFile(std::filesystem::path file) { file_ = std::move(file); }
  const std::filesystem::path& logFile() const { return file_; }

 private:
  void append(std::string_view kind, const std::string* text);
  void write(const LogOutput& out);

  std::filesystem::path file_;
  std::unique_ptr<RepeatedPauses> repeats_;
  bool failing_ = false;
};

}  // namespace rt
