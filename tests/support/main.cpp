/*
 * Runs the tests with a log listener that turns an error into a test failure unless a living
 * ExpectedError claims it. The expectations enter themselves in a shared list when made and leave
 * it when destroyed, where each checks that its error came.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/text.h"
#include "tests/support/expected_errors.h"
#include "tools/harness/headless.h"

namespace {
// Guards the list and the seen_ flags of its members, as an error can be logged on a thread other
// than the test's.
std::mutex expected_mutex;
// Not owned. The pointers stay valid because each object removes its own before it is gone.
std::vector<ExpectedError*> expected;
}  // namespace

ExpectedError::ExpectedError(std::string text) : text_(std::move(text)) {
  std::lock_guard lock(expected_mutex);
  expected.push_back(this);
}

ExpectedError::~ExpectedError() {
  std::lock_guard lock(expected_mutex);
  std::erase(expected, this);
  EXPECT_TRUE(seen_) << "no error was logged that contains: " << text_;
}

bool ExpectedError::Claim(const std::string& message) {
  std::lock_guard lock(expected_mutex);
  bool claimed = false;
  for (ExpectedError* error : expected) {
    // The loop goes on after a match, so one message can satisfy several expectations: "disk full"
    // meets both "disk" and "full".
    if (message.find(error->text_) != std::string::npos) claimed = error->seen_ = true;
  }
  return claimed;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  harness::PrepareHeadless();
  platform::Random::Seed(1);
  platform::Text::TellUnfilledPlaceholdersAsErrors(true);
  const platform::LogListener fail_on_errors([](platform::LogLevel level, std::string_view message) {
    if (level == platform::LogLevel::Error && !ExpectedError::Claim(std::string(message))) {
      ADD_FAILURE() << "logged error: " << message;
    }
  });
  const int result = RUN_ALL_TESTS();
  // Worker threads and the managers outlive the tests; the order of static destructors means nothing to them.
  std::fflush(nullptr);
  // Ends the process without running destructors or promising to flush streams, hence the flush
  // before it.
  std::_Exit(result);
}
