/*
 * Works run on the shared thread pool, while their completion steps wait for the frames that Step
 * drives on the test's thread. The tests drain the pool, then step, and check what ran in between.
 */
#include "core/thread_manager.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/base/thread_pool.h"
#include "tests/support/expected_errors.h"
#include "tests/support/world_test.h"

using Sys::ThreadManager;

namespace {

class ThreadManagerTest : public WorldTest {
 protected:
  const Ref<ThreadManager> manager = Node::Create("Threads")->Add<ThreadManager>();
};

TEST_F(ThreadManagerTest, NoMoreWorksRunThanTheLimit) {
  manager->MaxThreadCount = 2;
  std::atomic<int> running = 0;
  // A plain int is enough, unlike the counter above: it changes only in completion steps, which
  // run inside Step.
  int ended = 0;
  for (int i = 0; i < 12; ++i) {
    const auto work = [&] {
      EXPECT_LE(++running, 2);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      --running;
    };
    ThreadManager::Run(work, [&] { ++ended; });
  }
  platform::ThreadPool::Shared().WaitUntilIdle();
  EXPECT_EQ(ended, 0);
  Step(2);
  EXPECT_EQ(ended, 12);
}

TEST_F(ThreadManagerTest, FailuresAreLoggedAndCostNoOtherStep) {
  const ExpectedError work_error("bad work");
  const ExpectedError step_error("bad step");
  // A work that throws must not reach its completion step, hence the FAIL there.
  ThreadManager::Run([] { throw std::runtime_error("bad work"); }, [] { FAIL(); });
  platform::ThreadPool::Shared().WaitUntilIdle();
  bool ran = false;
  ThreadManager::RunOnMainThread([] { throw std::runtime_error("bad step"); });
  ThreadManager::RunOnMainThread([&] { ran = true; });
  Step();
  EXPECT_TRUE(ran);
}

TEST_F(ThreadManagerTest, ASecondManagerLosesItsNode) {
  const Ref<Node> latecomer = Node::Create("More threads");
  latecomer->Add<ThreadManager>();
  // The manager already in place wins; the Ref turns false once the newcomer's node is destroyed.
  EXPECT_FALSE(latecomer);
  EXPECT_EQ(ThreadManager::Instance(), manager);
}

}  // namespace
