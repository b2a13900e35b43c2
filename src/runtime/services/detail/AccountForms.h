/*
 * Checks the length and characters of account settings, with allOf doing the work for runs of one
 * character set. The functions are constexpr, so the same checks can serve static_assert at build
 * time and the session start at run time.
 */
#pragma once

#include <string_view>

namespace rt::account {

// The forms the services expect of their account settings.
constexpr bool allOf(std::string_view text, std::size_t length, bool (*accepts)(char)) {
  if (text.size() != length) return false;
  for (const char c : text)
    if (!accepts(c)) return false;
  return true;
}
constexpr bool isUpperOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
constexpr bool isLowerHex(char c) {
  return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9');
}
constexpr bool isHex(char c) {
  return isLowerHex(c) || (c >= 'A' && c <= 'F');
}
constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isAnalyticsKey(std::string_view s) {
  return allOf(s, 20, isUpperOrDigit);
}
constexpr bool isUuid(std::string_view s) {
  // The size is tested first, so the indexes and substr offsets below stay in range. The dashes at
  // 8, 13, 18 and 23 leave groups of 8, 4, 4, 4 and 12.
  return s.size() == 36 && s[8] == '-' && s[13] == '-' && s[18] == '-' && s[23] == '-' &&
         allOf(s.substr(0, 8), 8, isHex) && allOf(s.substr(9, 4), 4, isHex) &&
         allOf(s.substr(14, 4), 4, isHex) && allOf(s.substr(19, 4), 4, isHex) &&
         allOf(s.substr(24), 12, isHex);
}
constexpr bool isSenderNumber(std::string_view s) {
  return allOf(s, 12, isDigit);
}
constexpr bool isAdvertAppId(std::string_view s) {
  return allOf(s, 24, isLowerHex);
}
constexpr bool isAdvertSignature(std::string_view s) {
  return allOf(s, 40, isLowerHex);
}

}  // namespace rt::account
