/*
 * Reads a file through one descriptor: opens it, checks type and size with fstat, then reads
 * chunks until end of file. Failures go through fail, which fills the error text if the caller
 * wants it and returns empty.
 */
#include "runtime/device/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace rt {

namespace {

std::optional<std::string> fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

// Closes the descriptor on every way out of the reader; a negative fd from a failed open is left
// alone.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* error) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const Descriptor in{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) return fail(error, std::string("cannot open: ") + std::strerror(errno));
  struct stat info {};
  if (::fstat(in.fd, &info) != 0)
    return fail(error, std::string("cannot look at: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(error, kindOf(info.st_mode));
  const auto tooLarge = [&] {
    return fail(error, "is larger than " + std::to_string(maxBytes) + " bytes");
  };
  // An early refusal before any memory is reserved; the file may still grow, so the loop checks
  // again.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  try {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
      if (n < 0) {
        // A signal interrupted the read before any data arrived, so it is simply tried again.
        if (errno == EINTR) continue;
        return fail(error, std::string("cannot read: ") + std::strerror(errno));
      }
      if (n == 0) return bytes;
      // Checked before appending, so the buffer never passes the limit: with maxBytes 100000, a
      // chunk of 65536 fits, and 40000 more (105536) is refused.
      if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
      bytes.append(chunk, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    return fail(error, "does not fit in memory");
  }
}

}  // namespace rt
