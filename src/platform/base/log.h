#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Safe on any thread. A logged error fails the test or journey in which it happens.
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

// Messages below this level reach the listeners but are not printed. Starts at Warning.
void SetPrintedLogLevel(LogLevel level);

// Hears every message, on the thread that logs it, for as long as it lives.
class LogListener {
 public:
  explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void Log(LogLevel, std::string_view);
  std::function<void(LogLevel, std::string_view)> hear_;
};

void LogException(std::string_view where, const std::exception& error);

// Runs one callback. An exception ends that callback only: it is logged, and the result is false.
template <class F>
bool Guard(std::string_view where, F&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    LogException(where, error);
    return false;
  }
}

}  // namespace platform
