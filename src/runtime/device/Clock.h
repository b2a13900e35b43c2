#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Milliseconds since the runtime started, monotonic.
std::int64_t runtimeMilliseconds();
// The operating system's name, lower-cased ("linux").
std::string operatingSystemName();

}  // namespace rt
