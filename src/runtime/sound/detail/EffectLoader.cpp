/*
 * Passes work between the caller and one decoding thread through two queues: request fills the
 * first and wakes the thread, and collect empties the second.
 */
#include "runtime/sound/detail/EffectLoader.h"

namespace rt {

EffectLoader::EffectLoader(PcmFormat format)
    : format_(format), thread_([this](std::stop_token stop) { work(stop); }) {}

EffectLoader::~EffectLoader() {
  // The join follows when thread_ is destroyed, right after this body.
  thread_.request_stop();
}

void EffectLoader::request(std::string key, std::filesystem::path file) {
  {
    const std::lock_guard lock(mutex_);
    asked_.emplace_back(std::move(key), std::move(file));
  }
  wake_.notify_one();
}

std::vector<EffectLoader::Done> EffectLoader::collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void EffectLoader::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !asked_.empty(); })) {
    auto [key, file] = std::move(asked_.front());
    asked_.pop_front();
    // Unlocked for the decode so that request and collect need not wait for it; key and file have
    // already been moved out of the queue.
    lock.unlock();
    auto result = decodeEffect(file, format_);
    lock.lock();
    done_.push_back({std::move(key), std::move(result)});
  }
}

}  // namespace rt
