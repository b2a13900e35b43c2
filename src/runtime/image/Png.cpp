#include "runtime/image/Png.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/device/RegularFile.h"
#include "runtime/image/CairoHandles.h"
#include "runtime/storage/ReplaceFile.h"

namespace rt {

namespace {

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Far above any picture the game draws; a larger file is refused before it is read.
constexpr std::size_t kLargestPng = 64 << 20;
// A small file can still claim a huge picture; it is refused before any pixel is decoded.
constexpr std::uint32_t kWidestPngSide = 16384;
constexpr std::uint64_t kMostPngPixels = 32ULL << 20;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i)
    v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The size the header claims, when the bytes begin as a PNG does (signature, then IHDR).
std::optional<std::pair<std::uint32_t, std::uint32_t>> claimedSize(std::string_view bytes) {
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return std::pair{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

cairo_status_t readFromBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::string_view*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest->data(), length);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool writePng(const Image& image, const std::string& path, std::string* error) {
  if (image.width <= 0 || image.height <= 0)
    return fail(error, path + ": cannot write an empty picture");
  if (image.pixels.size() !=
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return fail(error, path + ": picture has the wrong number of pixels for its size");

  // Encoded in memory, so that a refused write reports the system's reason ("No space left on
  // device"), not only that the stream failed.
  std::string bytes;
  CairoSurface surface = surfaceOver(image);
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(surface.get(), appendToBytes, &bytes);
  if (status != CAIRO_STATUS_SUCCESS)
    return fail(error, path + ": cannot encode PNG: " + cairo_status_to_string(status));
  return replaceFile(path, bytes, error);
}

std::shared_ptr<const Image> readPng(const std::string& path, std::string* error) {
  // Read by us rather than by Cairo, so that a pipe or a device named like a PNG is refused.
  std::string why;
  const auto bytes = readRegularFile(path, kLargestPng, &why);
  if (!bytes) {
    fail(error, path + ": " + why);
    return nullptr;
  }
  if (const auto size = claimedSize(*bytes);
      size && (size->first > kWidestPngSide || size->second > kWidestPngSide ||
               std::uint64_t{size->first} * size->second > kMostPngPixels)) {
    fail(error, path + ": a picture of " + std::to_string(size->first) + "x" +
                    std::to_string(size->second) + " pixels is larger than one may be (at most " +
                    std::to_string(kWidestPngSide) + " a side and " +
                    std::to_string(kMostPngPixels) + " pixels)");
    return nullptr;
  }
  std::string_view rest = *bytes;
  CairoSurface loaded(cairo_image_surface_create_from_png_stream(readFromBytes, &rest));
  cairo_status_t status = cairo_surface_status(loaded.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    fail(error, path + ": " +
                    (status == CAIRO_STATUS_READ_ERROR ? "not a readable PNG"
                                                       : cairo_status_to_string(status)));
    return nullptr;
  }
  auto image = std::make_shared<Image>(cairo_image_surface_get_width(loaded.get()),
                                       cairo_image_surface_get_height(loaded.get()));
  if (image->width == 0 || image->height == 0) return image;
  // Painting onto our own ARGB32 surface converts grey, opaque and paletted PNGs alike.
  CairoSurface target = surfaceOver(*image);
  CairoContext cr(cairo_create(target.get()));
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr.get(), loaded.get(), 0, 0);
  cairo_paint(cr.get());
  cr.reset();
  cairo_surface_flush(target.get());
  return image;
}

}  // namespace rt
