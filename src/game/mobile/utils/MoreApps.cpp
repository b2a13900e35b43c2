/*
 * Shows the advert service's more-apps page and keeps three notices subscribed, with their
 * listener ids in g_moreApps so that later calls can find them.
 */
#include "mobile/utils/MoreApps.h"

#include "runtime/device/Log.h"
#include "runtime/services/Advert.h"
#include "runtime/signal/Signal.h"

namespace {

struct MoreAppsListeners {
  rt::ListenerId failed, closed, cached;
};
MoreAppsListeners g_moreApps;

}  // namespace

void MoreApps::loadMoreApps() {
  auto& advert = rt::Advert::getInstance();
  if (!advert.isSupported()) return;
  // Asks the signal itself whether it holds the id, so a listener that has since been dropped is
  // added again.
  if (!advert.moreAppsFailed().has(g_moreApps.failed))
    g_moreApps.failed = advert.moreAppsFailed().add([] { rt::log::debug("more apps failed"); });
  if (!advert.moreAppsClosed().has(g_moreApps.closed))
    g_moreApps.closed = advert.moreAppsClosed().add([] {
      auto& service = rt::Advert::getInstance();
      if (!service.isMoreAppsCached()) service.cacheMoreApps();
    });
  if (!advert.moreAppsCached().has(g_moreApps.cached))
    g_moreApps.cached = advert.moreAppsCached().add([] { rt::log::debug("more apps cached"); });
  advert.showMoreApps();
}
