/*
 * Reports elapsed milliseconds from a replaceable source, with the steady clock as the fallback,
 * and names the platform chosen at compile time.
 */
#include "runtime/device/Clock.h"

#include <chrono>

namespace rt {

namespace {
// Set during static initialization, so the real clock counts from about program load, not from the
// first call.
const auto g_start = std::chrono::steady_clock::now();
RuntimeClockSource& source() {
  static RuntimeClockSource s;
  return s;
}
}  // namespace

void setRuntimeClock(RuntimeClockSource s) {
  source() = std::move(s);
}

std::int64_t runtimeMilliseconds() {
  if (source()) return source()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               g_start)
      .count();
}

std::string operatingSystemName() {
#if defined(__linux__)
  return "linux";
#elif defined(__APPLE__)
  return "macos";
#elif defined(_WIN32)
  return "windows";
#else
  return "unknown";
#endif
}

}  // namespace rt
