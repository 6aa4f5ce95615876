#pragma once

#include <functional>
#include <memory>

namespace platform {

// Runs work in the order given, on threads that start when first needed. Virtual time stands still while any work is
// queued or running. An exception ends only the work that threw it, and is logged.
class ThreadPool {
 public:
  explicit ThreadPool(int max_threads);
  ~ThreadPool();  // Finishes all work first.

  static ThreadPool& Shared();  // Eight threads.

  void Run(std::function<void()> work);
  void WaitUntilIdle();
  // Whether no work is queued or running.
  bool Idle() const;
  // Calls `call` once no work is queued or running: at once when none is, else on the worker that finishes the last.
  void WhenIdle(std::function<void()> call);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Work handed to a pool ahead of the moment that its result is needed, which whoever comes to it first does: a worker,
// or the one that needs it, so that a pool busy with long work delays nothing. Its end is waited for before the work
// is left, and work not begun by then is not done at all: it may use what lives as long as this.
class WorkAhead {
 public:
  explicit WorkAhead(std::function<void()> work, ThreadPool& pool = ThreadPool::Shared());
  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;
  ~WorkAhead();

  // Does it here unless a worker has begun it, or waits for the worker. What it threw is thrown here.
  void Await();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
