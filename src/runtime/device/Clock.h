#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rt {

// Milliseconds since the runtime started, monotonic.
std::int64_t runtimeMilliseconds();
// The stage host without a window puts the runtime clock on its virtual time, so a run is the same
// every time; an empty source goes back to the real clock.
using RuntimeClockSource = std::function<std::int64_t()>;
void setRuntimeClock(RuntimeClockSource source);
// The operating system's name, lower-cased ("linux").
std::string operatingSystemName();

}  // namespace rt
