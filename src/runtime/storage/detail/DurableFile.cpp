#include "runtime/storage/detail/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace rt {

namespace {

bool fail(std::string* error, const std::filesystem::path& path, const std::string& what, int err) {
  if (error) *error = path.string() + ": " + what + ": " + std::strerror(err);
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

}  // namespace

Replacement replaceFileDurably(const std::filesystem::path& target, std::string_view bytes,
                               const std::filesystem::path& backup, std::string* error) {
  const auto refuse = [error](const std::filesystem::path& file, const std::string& what, int err) {
    fail(error, file, what, err);
    return Replacement::Refused;
  };
  // A fresh name, created exclusively: a link planted beside the target is never written through.
  std::string name = target.string() + ".tmp-XXXXXX";
  Descriptor out{::mkostemp(name.data(), O_CLOEXEC)};
  if (out.fd < 0) return refuse(target.string() + ".tmp-*", "cannot create", errno);
  const std::filesystem::path temporary = name;
  // Names the file the step failed on.
  const auto discard = [&](const std::filesystem::path& file, const std::string& what) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return refuse(file, what, err);
  };
  if (!writeAll(out.fd, bytes)) return discard(temporary, "cannot write");
  if (::fsync(out.fd) != 0) return discard(temporary, "cannot sync");
  if (::close(out.release()) != 0) return discard(temporary, "cannot close");

  std::error_code ec;
  const bool hadTarget = std::filesystem::exists(target, ec);
  if (hadTarget && ::rename(target.c_str(), backup.c_str()) != 0)
    return discard(target, "cannot keep it as the backup " + backup.string());
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int err = errno;
    if (hadTarget) ::rename(backup.c_str(), target.c_str());
    ::unlink(temporary.c_str());
    return refuse(target, "cannot move the new copy into place", err);
  }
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
