#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

// Threads started once and kept, for work split into numbered jobs. The caller of run takes
// jobs too, so a pool of n threads works n + 1 jobs at once. One caller at a time.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threads() const { return static_cast<int>(threads_.size()); }
  // Calls job(i) once for every i in [0, count) and returns when all have returned. The first
  // exception a job throws is thrown here, after the others finished.
  void run(int count, const std::function<void(int)>& job);

 private:
  void work();
  void takeJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* job_ = nullptr;
  int next_ = 0;
  int count_ = 0;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;  // last, so they start after the state they share
};

}  // namespace rt
