/*
 * Decides which URLs may leave the game. isOpenableUrl rejects spaces and control bytes, takes the
 * scheme's length from schemeLength, and compares the scheme in lower case with the allowed ones.
 */
#include "runtime/services/detail/UrlPolicy.h"

#include <array>
#include <cctype>
#include <string>

namespace rt {

namespace {

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string_view::size_type schemeLength(std::string_view url) {
  if (url.empty() || !isAsciiLetter(url[0])) return 0;
  for (std::size_t i = 1; i < url.size(); ++i) {
    const char c = url[i];
    if (c == ':') return i;
    if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

bool isOpenableUrl(std::string_view url) {
  // The cast keeps bytes of 0x80 and above, negative where char is signed, from counting as
  // control characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  const auto length = schemeLength(url);
  if (length == 0) return false;
  const std::string scheme = lowered(url.substr(0, length));
  const std::string_view rest = url.substr(length + 1);
  if (scheme == "market") return !rest.empty();
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
  return false;
}

}  // namespace rt
