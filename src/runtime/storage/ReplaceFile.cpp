/*
 * Replaces a file by renaming a finished, synced temporary over it, with permissions set first so
 * the path never shows a private file.
 */
#include "runtime/storage/ReplaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/storage/detail/DurableFile.h"

namespace rt {

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  const auto temporary = writeSyncedTemporary(path, bytes, error);
  if (!temporary) return false;
  // mkstemp makes the file private.
  if (::chmod(temporary->c_str(), 0644) != 0 || ::rename(temporary->c_str(), path.c_str()) != 0) {
    // Saved before unlink, which may overwrite errno.
    const int err = errno;
    ::unlink(temporary->c_str());
    if (error)
      *error = path.string() + ": cannot move the new copy into place: " + std::strerror(err);
    return false;
  }
  return true;
}

}  // namespace rt
