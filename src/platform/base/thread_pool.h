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

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
