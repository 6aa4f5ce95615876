#include "platform/base/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/memory.h"

namespace platform {

struct ThreadPool::State {
  struct Job {
    BusyScope busy;
    std::function<void()> work;
  };

  void Serve() {
    LiveObjects::MarkWorkerThread();
    std::unique_lock lock(mutex);
    while (true) {
      has_work.wait(lock, [this] { return stopping || !queue.empty(); });
      if (queue.empty()) return;
      RunNext(lock);
      LiveObjects::HandOverMadeHere();
      lock.lock();
      if (--unfinished == 0) idle.notify_all();
    }
  }

  // Unlocks first, since both the work and the destructors of what it captured may queue more.
  void RunNext(std::unique_lock<std::mutex>& lock) {
    const Job job = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    Guard("worker thread", job.work);
  }

  size_t max_threads = 1;
  std::mutex mutex;
  std::condition_variable has_work, idle;
  std::deque<Job> queue;
  size_t unfinished = 0;
  bool stopping = false;
  std::vector<std::thread> threads;
};

ThreadPool::ThreadPool(int max_threads) : state_(std::make_unique<State>()) {
  if (max_threads > 1) state_->max_threads = max_threads;
}

ThreadPool::~ThreadPool() {
  WaitUntilIdle();
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->has_work.notify_all();
  for (std::thread& thread : state_->threads) thread.join();
}

ThreadPool& ThreadPool::Shared() {
  static ThreadPool pool(8);
  return pool;
}

void ThreadPool::Run(std::function<void()> work) {
  State& state = *state_;
  const std::lock_guard lock(state.mutex);
  state.queue.push_back({{}, std::move(work)});
  if (++state.unfinished > state.threads.size() && state.threads.size() < state.max_threads) {
    state.threads.emplace_back(&State::Serve, &state);
  }
  state.has_work.notify_one();
}

bool ThreadPool::Idle() const {
  const std::lock_guard lock(state_->mutex);
  return state_->unfinished == 0;
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->unfinished == 0; });
}

}  // namespace platform
