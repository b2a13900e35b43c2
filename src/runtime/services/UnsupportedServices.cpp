/*
 * Defines the instance accessors of the two services through the Singleton holder.
 */
#include "runtime/services/Advert.h"
#include "runtime/services/Push.h"

namespace rt {

Advert& Advert::getInstance() {
  return *Singleton<Advert>::instance();
}

Push& Push::getInstance() {
  return *Singleton<Push>::instance();
}

}  // namespace rt
