#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

namespace server {

// Connections have threads of their own, but all state is touched by one: they hand their work to this loop.
class MainLoop {
 public:
  // Runs `work` on the loop's thread and returns its result.
  template <class Work>
  auto Call(Work work) {
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result.get();
  }

  void Quit() {
    Post([this] { running_ = false; });
  }

  void Run() {
    while (running_) Next()();
  }

 private:
  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    wake_.notify_one();
  }

  std::function<void()> Next() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !queue_.empty(); });
    std::function<void()> work = std::move(queue_.front());
    queue_.pop_front();
    return work;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool running_ = true;
};

}  // namespace server
