/*
 * Saves pictures as PNG files on worker threads and reports the outcome on the thread that pumps.
 * add copies the picture and starts save, which claims a name and writes the file; the future
 * waits in one shared queue until pumpCameraRoll finds it ready and dispatches complete or error.
 * Workers get their own copies of the folder, link rule and picture and don't touch the queue. The
 * queue has no lock, so the functions that use it belong on one thread.
 */
#include "runtime/services/CameraRoll.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <future>
#include <optional>
#include <vector>

#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"
#include "runtime/image/Png.h"

namespace rt {

namespace {

struct Saved {
  bool ok = false;
  std::string detail;  // the file's path, or why it could not be saved
};

struct Pending {
  std::shared_ptr<CameraRoll> roll;
  std::future<Saved> result;
};

struct Queue {
  bool supported = true;
  std::filesystem::path folder;
  FolderLink link = FolderLink::Followed;
  std::vector<Pending> pending;
};

// Saves that finished but were not yet pumped lose their notices at a reset, because their results
// go with the queue.
Queue& queue() {
  static Queue q;
  static const OnReset onReset([] {
    // Dropping the futures waits for their threads, so no write outlives the reset.
    queue().pending.clear();
    queue().folder.clear();
    queue().link = FolderLink::Followed;
    queue().supported = true;
  });
  return q;
}

std::string dateAndTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
  return text;
}

// Claims a free name by creating it exclusively, so two saves in the same second, from this run
// or another, never write the same file.
std::optional<std::filesystem::path> claimFreeName(const std::filesystem::path& folder,
                                                   std::string* error) {
  // The stem is built once, so just the number changes when a name is taken: with "X.png" and "X
  // 2.png" present, n = 3 claims "X 3.png".
  const std::string stem = "Mossmend " + dateAndTime();
  for (int n = 1; n <= 1000; ++n) {
    const auto candidate =
        folder / (n == 1 ? stem + ".png" : stem + " " + std::to_string(n) + ".png");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    // A taken name is worth another number; other errors, such as a missing permission, would
    // likely repeat for each one, so they end the search.
    if (errno != EEXIST) {
      *error = candidate.string() + ": cannot create: " + std::strerror(errno);
      return std::nullopt;
    }
  }
  *error = folder.string() + ": no free picture name left for " + stem;
  return std::nullopt;
}

Saved save(const std::filesystem::path& folder, FolderLink link, const Image& picture) {
  if (folder.empty()) return {false, "no camera roll folder was set"};
  std::error_code ec;
  // This comes before create_directories, which accepts a link to an existing folder. A folder
  // that doesn't exist yet counts as no link and is created below.
  if (link == FolderLink::Refused && std::filesystem::is_symlink(folder, ec))
    return {false, folder.string() + ": is a link; pictures are saved only in a folder of its own"};
  std::filesystem::create_directories(folder, ec);
  if (ec) return {false, folder.string() + ": cannot create the folder: " + ec.message()};
  std::string why;
  const auto file = claimFreeName(folder, &why);
  if (!file) return {false, why};
  // The claimed name is already an empty file here, so a failed write has to remove it.
  if (!writePng(picture, file->string(), &why)) {
    ::unlink(file->c_str());
    return {false, why};
  }
  return {true, file->string()};
}

}  // namespace

bool CameraRoll::isSupported() {
  return queue().supported;
}

void setCameraRollSupported(bool supported) {
  queue().supported = supported;
}

std::shared_ptr<CameraRoll> CameraRoll::create() {
  return rt::create<CameraRoll>();
}

void CameraRoll::add(const Image& picture) {
  auto copy = std::make_shared<const Image>(picture);
  Queue& q = queue();
  // The async policy matters: a deferred task would never report ready to the zero-second poll in
  // pumpCameraRoll. shared_from_this needs a roll owned by a shared_ptr, as create gives.
  q.pending.push_back(
      {shared_from_this(),
       std::async(std::launch::async, [folder = q.folder, link = q.link, copy]() -> Saved {
         // An exception left in the future would come out of get() in the pump; here it becomes an
         // ordinary error notice.
         try {
           return save(folder, link, *copy);
         } catch (const std::exception& e) {
           return {false, folder.string() + ": " + e.what()};
         }
       })});
}

void setCameraRollFolder(std::filesystem::path folder, FolderLink link) {
  queue().folder = std::move(folder);
  queue().link = link;
}

const std::filesystem::path& cameraRollFolder() {
  return queue().folder;
}

std::filesystem::path defaultCameraRollFolder(const EnvironmentLookup& environment) {
  if (const auto pictures = environment("XDG_PICTURES_DIR");
      pictures && std::filesystem::path(*pictures).is_absolute())
    return std::filesystem::path(*pictures) / "Mossmend";
  return homeFolder(environment) / "Pictures" / "Mossmend";
}

std::filesystem::path defaultCameraRollFolder() {
  return defaultCameraRollFolder(processEnvironment);
}

void pumpCameraRoll() {
  std::vector<std::pair<std::shared_ptr<CameraRoll>, Saved>> finished;
  auto& pending = queue().pending;
  // Saves are taken as they finish, so a quick later picture can be reported before a slow earlier
  // one. Finished entries leave the queue before listeners run, because an add from a listener
  // could invalidate the iterator.
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    finished.emplace_back(std::move(it->roll), it->result.get());
    it = pending.erase(it);
  }
  // Listeners may add more pictures; they land in the queue, not in this list.
  for (auto& [roll, saved] : finished) {
    if (saved.ok) {
      log::info("camera roll: saved " + saved.detail);
      roll->complete().dispatch(saved.detail);
    } else {
      log::warning("camera roll: picture not saved: " + saved.detail);
      roll->error().dispatch(saved.detail);
    }
  }
}

void waitForCameraRoll() {
  // wait leaves the result in the future, so the next pump can still fetch it.
  for (auto& p : queue().pending)
    p.result.wait();
}

}  // namespace rt
