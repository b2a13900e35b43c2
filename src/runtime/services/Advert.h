#pragma once

#include <string_view>

#include "runtime/lifetime/Singleton.h"
#include "runtime/signal/Signal.h"

namespace rt {

// The advert service with its more-apps page. The desktop has none: isSupported is false, every
// call does nothing, nothing is ever cached and the notices never fire.
class Advert {
 public:
  explicit Advert(SingletonKey) {}
  static Advert& getInstance();
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;

  bool isSupported() const { return false; }
  void init(std::string_view appId, std::string_view appSignature) {
    (void)appId, (void)appSignature;
  }
  bool isMoreAppsCached() const { return false; }
  void cacheMoreApps() {}
  void showMoreApps() {}

  Signal<>& moreAppsFailed() { return failed_; }
  Signal<>& moreAppsClosed() { return closed_; }
  Signal<>& moreAppsCached() { return cached_; }

 private:
  Signal<> failed_, closed_, cached_;
};

}  // namespace rt
