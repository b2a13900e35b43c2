#include "runtime/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/device/Log.h"
#include "runtime/services/detail/AccountForms.h"

namespace rt {

namespace {

std::string utcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
  return text;
}

// Appends one line to a regular file, never through a link planted under its name and never
// waiting on a pipe.
bool appendLine(const std::filesystem::path& file, const std::string& line) {
  const int fd = ::open(file.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat info {};
  bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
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

void Analytics::append(std::string_view kind, const std::string* text) {
  if (file_.empty()) {
    log::debug("analytics: no log file set; dropped a " + std::string(kind) + " line");
    return;
  }
  nlohmann::json line = {{"time", utcNow()}, {"kind", kind}};
  if (text) line["text"] = *text;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  if (!appendLine(file_,
                  line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
    if (!failing_) log::warning("analytics: cannot append to " + file_.string());
    failing_ = true;
    return;
  }
  failing_ = false;
}

}  // namespace rt
