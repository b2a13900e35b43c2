#pragma once

#include <string_view>

#include "runtime/lifetime/Singleton.h"

namespace rt {

// Push notifications. The desktop has none: isSupported and areNotificationsAvailable are false
// and init does nothing.
class Push {
 public:
  explicit Push(SingletonKey) {}
  static Push& getInstance();
  Push(const Push&) = delete;
  Push& operator=(const Push&) = delete;

  bool isSupported() const { return false; }
  bool areNotificationsAvailable() const { return false; }
  void init(std::string_view appId, std::string_view senderNumber, bool flag) {
    (void)appId, (void)senderNumber, (void)flag;
  }
};

}  // namespace rt
