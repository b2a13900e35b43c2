#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/PlayOptions.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/detail/SoundContext.h"

namespace rt {

// A named set of sounds, one per key, with a mute of its own: a muted group's sounds go on
// playing silently, so unmuting lets a running soundtrack be heard from where it has got to.
// Asking for a key that was never added returns null, plays nothing and logs one debug line.
class SoundGroup : public std::enable_shared_from_this<SoundGroup> {
 public:
  SoundGroup(std::string name, std::shared_ptr<SoundContext> context);

  const std::string& name() const { return name_; }

  // The key's sound object; a key added again keeps its first object and source. No source means
  // the key's placeholder.
  std::shared_ptr<Sound> addSound(const std::string& key, SoundSource source = {});
  bool hasSound(const std::string& key) const;
  std::shared_ptr<Sound> getSound(const std::string& key) const;

  std::shared_ptr<Sound> play(const std::string& key, const PlayOptions& options = {});
  // The key-wise forms do nothing for a key that is not sounding.
  void stop(const std::string& key);
  void pause(const std::string& key);
  void resume(const std::string& key);
  bool isPlaying(const std::string& key) const;
  bool isPaused(const std::string& key) const;

  bool muted() const { return muted_; }
  void setMuted(bool muted);

  // Pauses every playing sound and answers their keys; resumeAll resumes every paused one,
  // whoever paused it.
  std::vector<std::string> pauseAll();
  void resumeAll();
  void stopAll();

 private:
  friend class SoundManager;

  void startPending();
  void dropEnded();

  std::string name_;
  std::shared_ptr<SoundContext> context_;
  std::map<std::string, std::shared_ptr<Sound>> sounds_;
  bool muted_ = false;
};

}  // namespace rt
