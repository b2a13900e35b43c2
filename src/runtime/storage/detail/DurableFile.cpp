#include "runtime/storage/detail/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "runtime/device/RegularFile.h"

namespace rt {

namespace {

// `err` 0 when `what` already says why.
bool fail(std::string* error, const std::filesystem::path& path, const std::string& what, int err) {
  if (error)
    *error = path.string() + ": " + what + (err != 0 ? ": " + std::string(std::strerror(err)) : "");
  return false;
}

// Closes the descriptor on every path out; close errors matter only where checked by hand.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder, std::string* error) {
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return fail(error, folder, "cannot open the folder to sync it", errno);
  // Some file systems cannot sync a folder at all; the rename is then as durable as they allow.
  if (::fsync(dir.fd) != 0 && errno != EINVAL)
    return fail(error, folder, "cannot sync the folder", errno);
  return true;
}

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The backup is a copy of a file we wrote ourselves; anything near this size is not one.
constexpr std::size_t kLargestCopy = 16 << 20;

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

}  // namespace

std::optional<std::filesystem::path> writeSyncedTemporary(const std::filesystem::path& target,
                                                          std::string_view bytes,
                                                          std::string* error) {
  std::string name = target.string() + std::string(kTemporaryMark) + "XXXXXX";
  Descriptor out{::mkostemp(name.data(), O_CLOEXEC)};
  if (out.fd < 0) {
    fail(error, target.string() + std::string(kTemporaryMark) + "*", "cannot create", errno);
    return std::nullopt;
  }
  const std::filesystem::path temporary = name;
  const auto discard = [&](const char* what) -> std::optional<std::filesystem::path> {
    const int err = errno;
    ::unlink(temporary.c_str());
    fail(error, temporary, what, err);
    return std::nullopt;
  };
  if (!writeAll(out.fd, bytes)) return discard("cannot write");
  if (::fsync(out.fd) != 0) return discard("cannot sync");
  if (::close(out.release()) != 0) return discard("cannot close");
  return temporary;
}

bool isTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& target) {
  const std::string name = file.filename().string();
  const std::string stem = target.filename().string() + std::string(kTemporaryMark);
  return name.size() == stem.size() + kTemporaryLetters && name.starts_with(stem);
}

Replacement replaceFileDurably(const std::filesystem::path& target, std::string_view bytes,
                               const std::filesystem::path& backup, std::string* error) {
  // The new copy is written first, so a refused write changes nothing.
  const auto temporary = writeSyncedTemporary(target, bytes, error);
  if (!temporary) return Replacement::Refused;
  const auto refuse = [&](const std::filesystem::path& file, const std::string& what, int err) {
    ::unlink(temporary->c_str());
    fail(error, file, what, err);
    return Replacement::Refused;
  };
  // The current copy becomes the backup by a copy, not a rename, so the target is never missing.
  // One that does not read as a file of ours leaves the backup as it was.
  std::string unread;
  if (const auto current = readRegularFile(target, kLargestCopy, &unread)) {
    std::string why;
    const auto copy = writeSyncedTemporary(backup, *current, &why);
    if (!copy) return refuse(target, "cannot keep it as the backup: " + why, 0);
    if (::rename(copy->c_str(), backup.c_str()) != 0) {
      const int err = errno;
      ::unlink(copy->c_str());
      return refuse(target, "cannot keep it as the backup " + backup.string(), err);
    }
  }
  if (::rename(temporary->c_str(), target.c_str()) != 0)
    return refuse(target, "cannot move the new copy into place", errno);
  if (!syncFolder(target.parent_path().empty() ? "." : target.parent_path(), error))
    return Replacement::InPlaceNotSynced;
  return Replacement::Done;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* error) {
  const std::string stem = file.string() + ".damaged-" + timeStamp();
  for (int n = 1;; ++n) {
    const std::filesystem::path candidate = n == 1 ? stem : stem + "-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec) || ec) {
      if (ec) {
        fail(error, candidate, "cannot look at", ec.value());
        return std::nullopt;
      }
      continue;
    }
    if (::rename(file.c_str(), candidate.c_str()) != 0) {
      fail(error, file, "cannot move aside", errno);
      return std::nullopt;
    }
    return candidate;
  }
}

}  // namespace rt
