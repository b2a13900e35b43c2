#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "runtime/services/UrlOpener.h"

namespace rt {

// Opens URLs with the desktop's opener, xdg-open, started directly (no shell) with the URL as its
// one argument. Finished openers are reaped at the next launch and when this object goes.
class XdgUrlOpener : public UrlOpener {
 public:
  XdgUrlOpener() = default;
  XdgUrlOpener(const XdgUrlOpener&) = delete;
  XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;
  ~XdgUrlOpener() override;
  bool launch(const std::string& url) override;

 private:
  void reapFinished();
  std::vector<pid_t> running_;
};

}  // namespace rt
