/*
 * Hands file jobs to one worker thread and results back through two queues under one mutex. The
 * worker takes jobs from the front and appends each result, so results keep the order of the
 * requests.
 */
#include "runtime/sound/detail/SoundFileLoader.h"

#include <utility>
#include <variant>

#include "runtime/sound/detail/SoundtrackCheck.h"

namespace rt {

SoundFileLoader::SoundFileLoader(PcmFormat format)
    : format_(format), thread_([this](std::stop_token stop) { work(stop); }) {}

void SoundFileLoader::request(std::string key, std::filesystem::path file, Job job) {
  {
    const std::lock_guard lock(mutex_);
    asked_.push_back({std::move(key), std::move(file), job});
  }
  wake_.notify_one();
}

std::vector<SoundFileLoader::Done> SoundFileLoader::collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void SoundFileLoader::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !asked_.empty(); })) {
    Asked asked = std::move(asked_.front());
    asked_.pop_front();
    // Decoding and checking run unlocked, so request and collect never wait for a file to be read.
    lock.unlock();
    Done done{std::move(asked.key), asked.job, {}, {}};
    if (asked.job == Job::CheckSoundtrack) {
      done.failure = checkSoundtrack(asked.file);
    } else if (auto decoded = decodeEffect(asked.file, format_);
               auto* effect = std::get_if<DecodedEffect>(&decoded)) {
      done.effect = std::move(*effect);
    } else {
      done.failure = std::get<std::string>(decoded);
    }
    // The lock is needed again for done_ and for the next wait, which expects to hold it.
    lock.lock();
    done_.push_back(std::move(done));
  }
}

}  // namespace rt
