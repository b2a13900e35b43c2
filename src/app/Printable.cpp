/*
 * Escapes text byte by byte, so a UTF-8 character outside ASCII comes out as several \xNN groups
 * and the result can be longer than `longest`.
 */
#include "app/Printable.h"

#include <cstdio>

namespace app {

std::string printable(std::string_view text, std::size_t longest) {
  std::string shown;
  for (const char c : text.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      // Backslash, x, two hex digits and the closing null make five.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (text.size() > longest) shown += "...";
  return shown;
}

}  // namespace app
