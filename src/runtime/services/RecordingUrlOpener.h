#pragma once

#include <string>
#include <vector>

#include "runtime/services/UrlOpener.h"

namespace rt {

// Notes every URL it is given and launches nothing: for tests and headless runs.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool launch(const std::string& url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace rt
