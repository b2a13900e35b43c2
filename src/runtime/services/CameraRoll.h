#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/Image.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"
#include "runtime/storage/DataDirectory.h"

namespace rt {

// The desktop's camera roll: pictures saved as PNG files in one folder. Promises:
// - add() returns at once; the file is written on another thread, named by date and time
//   ("Mossmend 2025-03-01 14.05.09.png", then "… 2.png", "… 3.png"), never over another file;
// - `complete` (with the file's path) or `error` (with the reason) fires on the game's thread from
//   pumpCameraRoll, never inside add(); a folder that cannot be made or written gives `error`;
// - a roll with pictures still being saved stays alive until their notices are delivered.
class CameraRoll : public std::enable_shared_from_this<CameraRoll> {
 public:
  explicit CameraRoll(CreateKey) {}
  // The desktop's roll always accepts pictures, unless a test said otherwise.
  static bool isSupported();
  static std::shared_ptr<CameraRoll> create();

  // Saves a copy of the picture into the folder current at this call.
  void add(const Image& picture);

  Signal<const std::string&>& complete() { return complete_; }
  Signal<const std::string&>& error() { return error_; }

 private:
  Signal<const std::string&> complete_;
  Signal<const std::string&> error_;
};

// For tests of a device whose roll accepts no pictures; the test reset makes it accept them again.
void setCameraRollSupported(bool supported);

// Whether pictures may go through a link standing as the folder itself (a user's own Pictures
// folder may be one; a folder inside the game's data folder never is).
enum class FolderLink { Followed, Refused };
// The folder pictures go to; the host sets it from the run's options at start-up.
void setCameraRollFolder(std::filesystem::path folder, FolderLink link = FolderLink::Followed);
const std::filesystem::path& cameraRollFolder();
// $XDG_PICTURES_DIR/Mossmend when it is an absolute path, else $HOME/Pictures/Mossmend.
std::filesystem::path defaultCameraRollFolder(const EnvironmentLookup& environment);
std::filesystem::path defaultCameraRollFolder();

// The host calls this once a frame, at the start of the frame: it delivers the notices of every
// save that has finished since.
void pumpCameraRoll();
// Blocks until every save handed over has finished writing; its notice still waits for a pump.
void waitForCameraRoll();

}  // namespace rt
