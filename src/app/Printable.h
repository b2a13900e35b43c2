#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// Outside text made safe to echo in a message: every byte that is not printable ASCII becomes
// \xNN (a backslash becomes \\), and only the first `longest` bytes are shown, followed by "..."
// when there were more.
std::string printable(std::string_view text, std::size_t longest = 40);

}  // namespace app
