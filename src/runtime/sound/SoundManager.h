#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/lifetime/Singleton.h"
#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/SoundGroup.h"
#include "runtime/sound/detail/SoundContext.h"

namespace rt {

// The game's one sound manager: named groups, created when first named and the same object on
// every call. It starts on a silent RecordingBackend until the app hands it a real one. Plays are
// started by update, once a frame, after the frame's game logic.
class SoundManager {
 public:
  static SoundManager& getInstance();
  explicit SoundManager(SingletonKey);

  std::shared_ptr<SoundGroup> group(const std::string& name);
  // The key's sound in the first group (in creation order) that holds it; null and one debug line
  // when none does.
  std::shared_ptr<Sound> getSound(const std::string& key) const;

  // Stops every sound on the old backend, whose voices the new one does not know.
  void setBackend(std::shared_ptr<SoundBackend> backend);
  const std::shared_ptr<SoundBackend>& backend() const { return context_->sharedBackend(); }

  // Once a frame: starts what was played since the last step, moves the backend on by dt
  // seconds, and lets sounds that ended stop playing.
  void update(double dt);

 private:
  std::shared_ptr<SoundContext> context_;
  std::vector<std::shared_ptr<SoundGroup>> groups_;
};

}  // namespace rt
