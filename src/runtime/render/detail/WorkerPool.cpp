/*
 * Splits a run into job numbers taken from one counter, by the pool's threads and the caller
 * alike. The mutex guards all shared state and is released only while a job runs.
 */
#include "runtime/render/detail/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace rt {

WorkerPool::WorkerPool(int threads) {
  threads_.reserve(static_cast<std::size_t>(std::max(threads, 0)));
  for (int i = 0; i < threads; ++i)
    threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    // Set under the mutex, so a thread about to sleep cannot miss the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_)
    t.join();
}

void WorkerPool::run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  std::unique_lock lock(mutex_);
  job_ = &job;
  next_ = 0;
  count_ = count;
  unfinished_ = count;
  failure_ = nullptr;
  wake_.notify_all();
  takeJobs(lock);
  // The caller may find no number left while other threads still run theirs, and those use job, so
  // it must wait for the unfinished count.
  finished_.wait(lock, [this] { return unfinished_ == 0; });
  job_ = nullptr;
  count_ = 0;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || next_ < count_; });
    if (stopping_) return;
    takeJobs(lock);
  }
}

void WorkerPool::takeJobs(std::unique_lock<std::mutex>& lock) {
  while (next_ < count_) {
    const int index = next_++;
    const auto& job = *job_;
    lock.unlock();
    std::exception_ptr failed;
    try {
      job(index);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    if (failed && !failure_) failure_ = failed;
    if (--unfinished_ == 0) finished_.notify_all();
  }
}

}  // namespace rt
