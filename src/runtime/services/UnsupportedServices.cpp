#include <memory>

#include "runtime/device/Resets.h"
#include "runtime/services/Advert.h"
#include "runtime/services/Push.h"

namespace rt {

namespace {

template <class T>
std::unique_ptr<T>& held() {
  static std::unique_ptr<T> instance;
  static const bool registered = [] {
    registerReset([] { held<T>().reset(); });
    return true;
  }();
  (void)registered;
  return instance;
}

template <class T, class Key>
T& instanceOf(Key key) {
  auto& instance = held<T>();
  if (!instance) instance = std::make_unique<T>(key);
  return *instance;
}

}  // namespace

Advert& Advert::getInstance() {
  return instanceOf<Advert>(Key{});
}

Push& Push::getInstance() {
  return instanceOf<Push>(Key{});
}

}  // namespace rt
