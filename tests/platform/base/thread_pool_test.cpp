#include "platform/base/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/base/clock.h"
#include "tests/support/expected_errors.h"

namespace platform {
namespace {

TEST(ThreadPool, RunsWorkSideBySideAndOutlivesAFailure) {
  const ExpectedError expected("broken table");
  std::latch meeting(3);
  std::atomic<int> done = 0;
  ThreadPool pool(2);
  pool.Run([] { throw std::runtime_error("broken table"); });
  for (int i = 0; i < 2; ++i) {
    pool.Run([&] {
      meeting.arrive_and_wait();
      pool.Run([&] { ++done; });
    });
  }
  EXPECT_TRUE(BusyScope::Any());
  EXPECT_FALSE(pool.Idle());
  meeting.arrive_and_wait();
  pool.WaitUntilIdle();
  EXPECT_TRUE(pool.Idle());
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(BusyScope::Any());
}

// What waits for a pool to be idle is called once, as the last of its work is done, work that the work queued too, and
// at once when it has none.
TEST(ThreadPool, CallsWhatWaitsForItToBeIdleAsItsLastWorkIsDone) {
  ThreadPool pool(2);
  std::atomic<int> called = 0;
  pool.WhenIdle([&] { ++called; });
  EXPECT_EQ(called, 1) << "idle already";
  std::latch go(1);
  std::atomic<bool> all_done_when_called = false;
  std::atomic<int> done = 0;
  pool.Run([&] {
    go.wait();
    pool.Run([&] { ++done; });
    ++done;
  });
  pool.WhenIdle([&] {
    all_done_when_called = done == 2;
    ++called;
  });
  EXPECT_EQ(called, 1) << "called with work under way";
  go.count_down();
  pool.WaitUntilIdle();
  // The call comes right after the idle is told.
  for (int tries = 0; tries < 1000 && called < 2; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(all_done_when_called);
  pool.Run([] {});
  pool.WaitUntilIdle();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(called, 2) << "called again";
}

// Work ahead is done once, by whoever comes first: the one who needs it does it while the pool's only thread is busy,
// and waits for a worker that has begun it. Work still queued when it is left is never done; what it threw comes back.
TEST(WorkAhead, IsDoneOnceByWhoeverComesFirst) {
  ThreadPool pool(1);
  std::latch busy(1), go_on(1);
  pool.Run([&] {
    busy.count_down();
    go_on.wait();
  });
  busy.wait();
  int done_here = 0;
  WorkAhead here([&] { ++done_here; }, pool);
  here.Await();
  here.Await();
  EXPECT_EQ(done_here, 1);
  int left = 0;
  std::optional<WorkAhead> never(std::in_place, [&] { ++left; }, pool);
  never.reset();
  WorkAhead failing([] { throw std::runtime_error("no digest"); }, pool);
  EXPECT_THROW(failing.Await(), std::runtime_error);
  go_on.count_down();

  std::latch begun(1), finish(1);
  std::atomic<bool> finished = false;
  WorkAhead there(
      [&] {
        begun.count_down();
        finish.wait();
        finished = true;
      },
      pool);
  begun.wait();
  std::thread releaser([&] { finish.count_down(); });
  there.Await();
  EXPECT_TRUE(finished);
  releaser.join();
  pool.WaitUntilIdle();
  EXPECT_EQ(left, 0);
  EXPECT_EQ(done_here, 1);
}

}  // namespace
}  // namespace platform
