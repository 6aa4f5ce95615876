#include "platform/base/memory.h"

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <vector>

#include "platform/base/thread_pool.h"

namespace platform {
namespace {

struct Made : Counted<Made> {
  // Waits in its constructor until told to go on, as a large picture being decoded does.
  Made(std::latch& begun, std::latch& go) : value((begun.count_down(), go.wait(), 7)) {}
  Made() = default;
  int value = 7;
};

std::vector<int> LiveValues() {
  std::vector<int> values;
  Made::ForEachLive([&values](const Made& made) { values.push_back(made.value); });
  return values;
}

TEST(Counted, AnObjectThatAWorkerMakesIsSeenOnceItsWorkIsDone) {
  ThreadPool pool(1);
  std::latch begun(1), go(1);
  std::shared_ptr<Made> kept;
  pool.Run([&] { kept = std::make_shared<Made>(begun, go); });
  begun.wait();
  EXPECT_EQ(LiveValues(), std::vector<int>());
  go.count_down();
  pool.WaitUntilIdle();
  EXPECT_EQ(LiveValues(), std::vector{7});

  // One made and dropped within a piece of work is never seen; one made here is seen at once.
  pool.Run([] { const Made dropped; });
  pool.WaitUntilIdle();
  const Made here;
  EXPECT_EQ(LiveValues(), std::vector({7, 7}));
  pool.Run([&kept] { kept.reset(); });
  pool.WaitUntilIdle();
  EXPECT_EQ(LiveValues(), std::vector{7});
}

}  // namespace
}  // namespace platform
