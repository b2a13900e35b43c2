#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sound/detail/EffectDecoding.h"

namespace rt {

// Reads sound files on a thread of its own, one job at a time in the order asked, so that no
// frame waits on a file: an effect is decoded whole, a soundtrack is checked before it is opened
// for streaming. Asked and collected on one thread; the reading thread shares only the two
// queues, under one lock. Destroying it waits for the job under way, if any, and drops the rest.
class SoundFileLoader {
 public:
  enum class Job { DecodeEffect, CheckSoundtrack };

  struct Done {
    std::string key;
    Job job;
    DecodedEffect effect;  // a decoded effect's sound
    std::string failure;   // why the file may not be used; empty when it may
  };

  explicit SoundFileLoader(PcmFormat format);
  SoundFileLoader(const SoundFileLoader&) = delete;
  SoundFileLoader& operator=(const SoundFileLoader&) = delete;

  void request(std::string key, std::filesystem::path file, Job job);
  // The jobs finished since the last call, in the order they were asked for.
  std::vector<Done> collect();

 private:
  struct Asked {
    std::string key;
    std::filesystem::path file;
    Job job;
  };
  void work(std::stop_token stop);

  PcmFormat format_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Asked> asked_;
  std::vector<Done> done_;
  std::jthread thread_;  // last, so it starts after the state it shares and stops before it goes
};

}  // namespace rt
