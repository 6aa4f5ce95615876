/*
 * Runs queued jobs on a growing set of worker threads, and lets the owner of a job do it when no
 * worker has begun it. Run queues a job and may start a thread, which stays in Serve until the
 * pool is destroyed. One mutex guards the pool's queue, count and callbacks, and is released while
 * jobs and callbacks run. WorkAhead puts an atomic claim before its work, so that only one side
 * does it.
 */
#include "platform/base/thread_pool.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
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
    // Declared before `work` and so destroyed after it, which keeps the scope alive until
    // everything the work captured is gone.
    BusyScope busy;
    std::function<void()> work;
  };

  void Serve() {
    LiveObjects::MarkWorkerThread();
    std::unique_lock lock(mutex);
    while (true) {
      has_work.wait(lock, [this] { return stopping || !queue.empty(); });
      // An empty queue here means that the pool is stopping; jobs still queued are run before the
      // thread leaves.
      if (queue.empty()) return;
      RunNext(lock);
      LiveObjects::HandOverMadeHere();
      lock.lock();
      // Counted down only after RunNext has destroyed the job. Work that queues more raises the
      // count before its own share is taken off, so the pool does not look idle in between.
      if (--unfinished == 0) {
        idle.notify_all();
        // Without the lock, since what they call may queue more.
        std::vector<std::function<void()>> calls = std::exchange(when_idle, {});
        lock.unlock();
        for (const std::function<void()>& call : calls) Guard("worker thread", call);
        lock.lock();
      }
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
  std::vector<std::function<void()>> when_idle;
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
    // Set under the mutex, since a worker between testing its condition and falling asleep would
    // otherwise miss the notification, and join would wait for ever.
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
  // A thread is added only when unfinished jobs outnumber threads: with two threads and one job
  // running, a second job starts none.
  if (++state.unfinished > state.threads.size() && state.threads.size() < state.max_threads) {
    state.threads.emplace_back(&State::Serve, &state);
  }
  state.has_work.notify_one();
}

bool ThreadPool::Idle() const {
  const std::lock_guard lock(state_->mutex);
  return state_->unfinished == 0;
}

void ThreadPool::WhenIdle(std::function<void()> call) {
  {
    const std::lock_guard lock(state_->mutex);
    // Testing and storing under one lock leaves no gap in which the last job could finish and the
    // call be forgotten.
    if (state_->unfinished > 0) return state_->when_idle.push_back(std::move(call));
  }
  call();
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->unfinished == 0; });
}

struct WorkAhead::State {
  explicit State(std::function<void()> given) : work(std::move(given)) {}

  // Whether the caller is the first to come to the work, which is then its own to do or to leave.
  bool Claim() { return !claimed.exchange(true); }
  void Do() {
    try {
      work();
    } catch (...) {
      thrown = std::current_exception();
    }
    Finish();
  }
  void Finish() {
    // Destroys what the work captured before a waiting owner is let go, since it may refer to
    // things that die with the owner.
    work = nullptr;
    const std::lock_guard lock(mutex);
    done = true;
    finished.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
  }

  std::function<void()> work;
  std::atomic<bool> claimed = false;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr thrown;
};

WorkAhead::WorkAhead(std::function<void()> work, ThreadPool& pool) : state_(std::make_shared<State>(std::move(work))) {
  // The queued job shares the state, because the pool may reach it after the WorkAhead is gone;
  // its claim then fails and nothing runs.
  pool.Run([state = state_] {
    if (state->Claim()) state->Do();
  });
}

WorkAhead::~WorkAhead() {
  if (state_->Claim()) {
    state_->Finish();
  } else {
    state_->Wait();
  }
}

void WorkAhead::Await() {
  if (state_->Claim()) {
    state_->Do();
  } else {
    state_->Wait();
  }
  // The exception is taken out as it is thrown, so a second Await returns normally.
  if (state_->thrown) std::rethrow_exception(std::exchange(state_->thrown, nullptr));
}

}  // namespace platform
