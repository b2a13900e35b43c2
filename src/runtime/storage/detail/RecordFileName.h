#pragma once

#include <string>
#include <string_view>

namespace rt {

// The file name of a record inside the data folder, "<name>.json". Every byte outside
// [A-Za-z0-9_.-], and a leading dot, is written as %XX, so the name can never reach outside the
// folder nor be a hidden or special entry, and two names never share a file.
std::string recordFileName(std::string_view recordName);

}  // namespace rt
