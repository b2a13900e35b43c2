#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), which catches every single-bit
// flip and every burst of up to 32 bits.
std::uint32_t crc32(std::string_view bytes);

}  // namespace rt
