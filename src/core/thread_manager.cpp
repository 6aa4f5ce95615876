#include "core/thread_manager.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/thread_pool.h"

REGISTER_COMPONENT(Sys::ThreadManager);

namespace Sys {
namespace {

// Not members, because a worker may not follow a Ref to reach them.
std::atomic<int> sThreadCount = 0;
std::mutex queue_mutex;
std::vector<ThreadManager::Step> mSafeFuncQueue;

std::vector<ThreadManager::Step> TakeQueue() {
  const std::lock_guard lock(queue_mutex);
  return std::exchange(mSafeFuncQueue, {});
}

void WaitForFewerWorksThan(int limit) {
  while (sThreadCount >= limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void ThreadManager::Run(Step work, Step end) {
  WaitForFewerWorksThan(Instance()->MaxThreadCount);
  ++sThreadCount;
  platform::ThreadPool::Shared().Run([work = std::move(work), end = std::move(end)]() mutable {
    const bool succeeded = platform::Guard("a worker", work);
    // Both steps travel back even after a failure: they may keep a component alive, which only the main thread may
    // free.
    RunOnMainThread([succeeded, work = std::exchange(work, nullptr), end = std::exchange(end, nullptr)] {
      if (succeeded && end) end();
    });
    --sThreadCount;
  });
}

void ThreadManager::RunOnMainThread(Step step) {
  const std::lock_guard lock(queue_mutex);
  mSafeFuncQueue.push_back(std::move(step));
}

void ThreadManager::OnStep() {
  for (const Step& step : TakeQueue()) platform::Guard("a worker's step on the main thread", step);
}

void ThreadManager::OnDestroy() {
  if (Instance() != this) return;
  WaitForFewerWorksThan(1);
  TakeQueue();
}

}  // namespace Sys
