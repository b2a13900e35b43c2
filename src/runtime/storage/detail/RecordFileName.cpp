/*
 * Builds a file name byte by byte, keeping plain characters and escaping the rest.
 */
#include "runtime/storage/detail/RecordFileName.h"

#include <cstdio>

namespace rt {

namespace {

bool keptAsIs(unsigned char c, bool first) {
  // '%' is not kept either, so ".a%" becomes "%2Ea%25.json" and a literal '%' cannot pass for an
  // escape.
  if (c == '.') return !first;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

}  // namespace

std::string recordFileName(std::string_view recordName) {
  std::string file;
  for (std::size_t i = 0; i < recordName.size(); ++i) {
    const auto c = static_cast<unsigned char>(recordName[i]);
    if (keptAsIs(c, i == 0)) {
      file += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      file += escaped;
    }
  }
  return file + ".json";
}

}  // namespace rt
