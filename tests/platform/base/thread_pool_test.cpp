#include "platform/base/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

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

}  // namespace
}  // namespace platform
