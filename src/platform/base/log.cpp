/*
 * Prints each message whose level reaches the printed threshold to stderr, then passes it to the
 * registered listeners whatever its level. One mutex guards the threshold and the list, and stays
 * held while listeners run.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace {

struct LogState {
  // Recursive, because a listener that logs locks it again on the same thread.
  std::recursive_mutex mutex;
  std::vector<LogListener*> listeners;
  LogLevel printed = LogLevel::Warning;
};

// Never destroyed, so that destructors of statics may still log.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  static constexpr const char* kNames[] = {"info", "warning", "error"};
  std::lock_guard lock(State().mutex);
  if (level >= State().printed) {
    std::fprintf(stderr, "%s: %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
  }
  // Iterates over a copy, since a listener added during a callback could reallocate the list.
  for (LogListener* listener : std::vector(State().listeners)) listener->hear_(level, message);
}

void SetPrintedLogLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().printed = level;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
  std::lock_guard lock(State().mutex);
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  // Waits until a delivery on another thread has finished with hear_.
  std::lock_guard lock(State().mutex);
  std::erase(State().listeners, this);
}

void LogException(std::string_view where, const std::exception& error) {
  LogError("exception in " + std::string(where) + ": " + error.what());
}

}  // namespace platform
