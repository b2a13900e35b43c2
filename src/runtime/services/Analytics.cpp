/*
 * Turns session starts, events and session ends into JSON lines in a local log. The public calls
 * go through append, which hands the line to the repeat filter; what the filter gives back,
 * possibly nothing or several outputs, goes to write and from there to appendLine. The log file
 * has to be set first, since lines written without one are dropped. The destructor drains the
 * filter, so a count or part of a cycle still held reaches the log.
 */
#include "runtime/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/device/Log.h"
#include "runtime/services/detail/AccountForms.h"
#include "runtime/services/detail/RepeatedPauses.h"
#include "runtime/storage/ReplaceFile.h"

namespace rt {

namespace {

std::string utcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps the part below one second: 1700000000123 ms gives 123, and 7 ms is padded
  // to .007Z.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

// The log keeps its newest lines within this size: an hour of play writes a few kilobytes.
constexpr off_t kLargestLog = 256 << 10;

// Keeps the newest half of the log, from a line's start, followed by `line`.
bool trimAndAppend(int fd, const std::filesystem::path& file, off_t size, const std::string& line) {
  // For a file of 262000 bytes the last 131072 are read, from offset 130928. That offset can fall
  // inside a line, so everything up to the first newline is cut; a tail without a newline is
  // dropped whole.
  const off_t keep = kLargestLog / 2;
  std::string tail(static_cast<std::size_t>(std::min(size, keep)), '\0');
  const ssize_t n = ::pread(fd, tail.data(), tail.size(), size - static_cast<off_t>(tail.size()));
  if (n != static_cast<ssize_t>(tail.size())) return false;
  const std::size_t start = tail.find('\n');
  tail.erase(0, start == std::string::npos ? tail.size() : start + 1);
  return replaceFile(file, tail + line, nullptr);
}

// Appends one line to a regular file, never through a link planted under its name and never
// waiting on a pipe; a log grown past its size loses its oldest lines.
bool appendLine(const std::filesystem::path& file, const std::string& line) {
  const int fd =
      ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat info {};
  // The type is checked on the open descriptor, not the path, so the file checked is the file
  // written below.
  bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (written && info.st_size + static_cast<off_t>(line.size()) > kLargestLog) {
    written = trimAndAppend(fd, file, info.st_size, line);
    ::close(fd);
    return written;
  }
  // write may take just part of the line, so the rest is tried again; an interrupted call is
  // repeated and a return of 0 counts as failure.
  for (std::string_view rest = line; written && !rest.empty();) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::close(fd) == 0 && written;
}

}  // namespace

Analytics& Analytics::getInstance() {
  return *Singleton<Analytics>::instance();
}

void Analytics::startSession(std::string_view apiKey) {
  if (!account::isAnalyticsKey(apiKey))
    throw std::invalid_argument("analytics: the API key does not have the expected form");
  append("session-start", nullptr);
}

void Analytics::logEvent(const std::string& text) {
  append("event", &text);
}

void Analytics::endSession() {
  append("session-end", nullptr);
}

Analytics::Analytics(SingletonKey) : repeats_(std::make_unique<RepeatedPauses>()) {}

Analytics::~Analytics() {
  for (const LogOutput& out : repeats_->drain())
    write(out);
}

void Analytics::append(std::string_view kind, const std::string* text) {
  for (const LogOutput& out : repeats_->take({std::string(kind), text ? *text : std::string()}))
    write(out);
}

void Analytics::write(const LogOutput& out) {
  if (file_.empty()) {
    log::debug("analytics: no log file set; dropped a " + out.line.kind + " line");
    return;
  }
  // The time is that of writing, so a line the filter held back carries the time of its release.
  nlohmann::json line = {{"time", utcNow()}};
  if (out.cycleLines > 0) {
    line["kind"] = "repeated";
    line["lines"] = out.cycleLines;
    line["times"] = out.times;
  } else {
    line["kind"] = out.line.kind;
    if (out.line.kind == "event") line["text"] = out.line.text;
  }
  // The error code is not read: if the folder is still missing, the append below fails and gives
  // the warning.
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw out
  // of the logging call.
  if (!appendLine(file_,
                  line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
    if (!failing_) log::warning("analytics: cannot append to " + file_.string());
    failing_ = true;
    return;
  }
  failing_ = false;
}

}  // namespace rt
