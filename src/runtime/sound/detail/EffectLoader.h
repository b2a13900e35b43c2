#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/sound/detail/EffectDecoding.h"

namespace rt {

// Decodes effect files on a thread of its own, one at a time in the order asked, so that no
// frame waits for a decode. Asked and collected on one thread; the decoding thread shares only
// the two queues, under one lock. Destroying it waits for the decode under way, if any, and
// drops the rest.
class EffectLoader {
 public:
  struct Done {
    std::string key;
    std::variant<DecodedEffect, std::string> result;
  };

  explicit EffectLoader(PcmFormat format);
  ~EffectLoader();
  EffectLoader(const EffectLoader&) = delete;
  EffectLoader& operator=(const EffectLoader&) = delete;

  void request(std::string key, std::filesystem::path file);
  // The decodes finished since the last call, in the order they were asked for.
  std::vector<Done> collect();

 private:
  void work(std::stop_token stop);

  PcmFormat format_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::pair<std::string, std::filesystem::path>> asked_;
  std::vector<Done> done_;
  std::jthread thread_;  // last, so it starts after the state it shares and stops before it goes
};

}  // namespace rt
