#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/lifetime/Singleton.h"

namespace rt {

// Analytics kept on this machine. Promises:
// - every session start, event and session end is appended as one JSON line with a UTC time to
//   the log file (<data-dir>/analytics.jsonl, set at start-up); nothing is sent anywhere;
// - the API key is checked for its form and never written or logged;
// - a log that cannot be written costs one warning until it can be written again, and the game
//   goes on; without a log file the lines are dropped.
class Analytics {
 public:
  explicit Analytics(SingletonKey) {}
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

  std::filesystem::path file_;
  bool failing_ = false;
};

}  // namespace rt
