#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "core/utility.h"

// The game's diagnostic output. It is silent unless the settings "debug_log" and "debug_log_file" switch it on, so a
// fault that must be seen goes to platform::LogError or is thrown.
class Debug {
 public:
  static void SetUp();
  static bool IsEnable() { return m_IsDebugBuild; }
  static bool LogFileIsWritable() { return m_LogFileIsWritable; }

  static void Log(std::string_view message, const Ref<Node>& context = nullptr);
  static void LogWarning(std::string_view message, const Ref<Node>& context = nullptr);
  static void LogError(std::string_view message, const Ref<Node>& context = nullptr);
  static void LogException(const std::exception& error, const Ref<Node>& context = nullptr);

  static void LogFormat(std::string_view format, const auto&... args) {
    if (IsEnable()) Log(Utility::StringFormat(format, args...));
  }
  static void LogWarningFormat(std::string_view format, const auto&... args) {
    if (IsEnable()) LogWarning(Utility::StringFormat(format, args...));
  }

  // These only ever write to the log file.
  static void Assert(bool condition, std::string_view message = {}, const Ref<Node>& context = nullptr);
  static void Assert(bool condition, const Ref<Node>& context) { Assert(condition, {}, context); }

  static void Break();
  // For a broken invariant: throws in every build.
  [[noreturn]] static void BreakOrThrow(const std::string& message);

  static inline std::atomic<bool> m_IsDebugBuild = false;
  // LogFile belongs to the main thread, so this is cleared while workers run.
  static inline std::atomic<bool> m_LogFileIsWritable = false;
};
