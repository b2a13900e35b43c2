#pragma once

// The advert service's more-apps page. Promises:
// - where the service is not supported, loadMoreApps does nothing;
// - where it is, the failed, closed and cached notices are subscribed once however often the page
//   is asked for (closed asks for a new page to be cached when none is), then the page shows.
class MoreApps {
 public:
  MoreApps() = delete;

  static void loadMoreApps();
};
