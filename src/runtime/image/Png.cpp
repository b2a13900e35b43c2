#include "runtime/image/Png.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "runtime/device/RegularFile.h"
#include "runtime/image/CairoHandles.h"

namespace rt {

namespace {

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

struct FileDeleter {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

// Far above any picture the game draws; a larger file is refused before it is read.
constexpr std::size_t kLargestPng = 64 << 20;

cairo_status_t readFromBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::string_view*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest->data(), length);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// Deletes the temporary unless it was renamed into place.
struct TemporaryFile {
  std::string path;
  bool kept = false;
  ~TemporaryFile() {
    if (!kept && !path.empty()) std::remove(path.c_str());
  }
};

}  // namespace

bool writePng(const Image& image, const std::string& path, std::string* error) {
  if (image.width <= 0 || image.height <= 0)
    return fail(error, path + ": cannot write an empty picture");
  if (image.pixels.size() !=
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return fail(error, path + ": picture has the wrong number of pixels for its size");

  TemporaryFile temporary;
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return fail(error, path + ": cannot create a file: " + std::strerror(errno));
  temporary.path = name.data();
  std::unique_ptr<std::FILE, FileDeleter> file(fdopen(fd, "wb"));
  if (!file) {
    close(fd);
    return fail(error, path + ": cannot open for writing: " + std::strerror(errno));
  }

  CairoSurface surface = surfaceOver(image);
  cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeToFile, file.get());
  if (status != CAIRO_STATUS_SUCCESS)
    return fail(error, path + ": cannot write PNG: " + cairo_status_to_string(status));
  if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
    return fail(error, path + ": cannot write PNG: " + std::strerror(errno));
  if (std::fclose(file.release()) != 0)
    return fail(error, path + ": cannot write PNG: " + std::strerror(errno));
  // mkstemp makes the file private; a picture is an ordinary file.
  std::filesystem::permissions(
      temporary.path,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
          std::filesystem::perms::group_read | std::filesystem::perms::others_read,
      std::filesystem::perm_options::replace);
  if (std::rename(temporary.path.c_str(), path.c_str()) != 0)
    return fail(error, path + ": cannot move the written PNG into place: " + std::strerror(errno));
  temporary.kept = true;
  return true;
}

std::shared_ptr<const Image> readPng(const std::string& path, std::string* error) {
  // Read by us rather than by Cairo, so that a pipe or a device named like a PNG is refused.
  std::string why;
  const auto bytes = readRegularFile(path, kLargestPng, &why);
  if (!bytes) {
    fail(error, path + ": " + why);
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
