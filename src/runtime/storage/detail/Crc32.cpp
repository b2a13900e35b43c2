/*
 * Computes a CRC-32 byte by byte, using a table built at compile time with one entry per byte
 * value.
 */
#include "runtime/storage/detail/Crc32.h"

#include <array>

namespace rt {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit)
      c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
  // Starting from all ones makes leading zero bytes count; empty input gives 0.
  std::uint32_t c = 0xFFFFFFFFU;
  for (const char ch : bytes)
    c = kTable[(c ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

}  // namespace rt
