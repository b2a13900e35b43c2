#pragma once

#include <memory>
#include <set>
#include <string>

#include "runtime/sound/SoundBackend.h"

namespace rt {

// What every group and sound of one manager share: the backend they sound through, and the
// unregistered keys already reported, so each is logged once however often it is asked for.
class SoundContext {
 public:
  explicit SoundContext(std::shared_ptr<SoundBackend> backend) : backend_(std::move(backend)) {}

  SoundBackend& backend() const { return *backend_; }
  void setBackend(std::shared_ptr<SoundBackend> backend) { backend_ = std::move(backend); }
  const std::shared_ptr<SoundBackend>& sharedBackend() const { return backend_; }

  void reportUnknownKey(const std::string& key);

 private:
  std::shared_ptr<SoundBackend> backend_;
  std::set<std::string> reported_;
};

}  // namespace rt
