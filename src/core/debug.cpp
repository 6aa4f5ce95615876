/*
 * Carries diagnostic messages to the platform's log and, if a second switch allows, to a log file.
 * SetUp reads both switches from the settings, and until it has run they are false, so messages
 * are dropped. The logging calls differ in level, tag and colour and meet in Emit, which tests the
 * first switch; Assert goes round Emit and depends on the file switch alone.
 */
#include "core/debug.h"

#include <stdexcept>

#include "core/log_file.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/world.h"

namespace {

constexpr std::string_view m_info_tag = "info: ";
constexpr std::string_view m_warning_tag = "warning: ";
constexpr std::string_view m_error_tag = "error: ";

void WriteToFile(const std::string& line) {
  if (Debug::LogFileIsWritable()) LogFile::GetInstance()->Write(line);
}

std::string Describe(const Ref<Node>& context) { return context ? " context = " + context->Path() : ""; }

void Emit(platform::LogLevel level, std::string_view tag, std::string_view color, std::string_view message,
          const Ref<Node>& context) {
  if (!Debug::IsEnable()) return;
  // The platform's log gets the context's path but the file line does not, as only the message
  // goes into it.
  platform::Log(level, std::string(message) + Describe(context));
  WriteToFile(color.empty() ? platform::Format("{0}{1}", tag, message)
                            : platform::Format("{0}<color={1}>{2}</color>", tag, color, message));
}

}  // namespace

void Debug::SetUp() {
  // Only the exact text "true" switches this on; "1", "True" or a missing setting leaves it off.
  m_IsDebugBuild = platform::Settings::Get("debug_log", "") == "true";
  m_LogFileIsWritable = platform::Settings::Get("debug_log_file", "") == "true";
  if (m_IsDebugBuild) platform::SetPrintedLogLevel(platform::LogLevel::Info);
}

void Debug::Log(std::string_view message, const Ref<Node>& context) {
  Emit(platform::LogLevel::Info, m_info_tag, "", message, context);
}

void Debug::LogWarning(std::string_view message, const Ref<Node>& context) {
  Emit(platform::LogLevel::Warning, m_warning_tag, "yellow", message, context);
}

void Debug::LogError(std::string_view message, const Ref<Node>& context) {
  Emit(platform::LogLevel::Error, m_error_tag, "red", message, context);
}

void Debug::LogException(const std::exception& error, const Ref<Node>& context) {
  // The context is joined to the message here and null is passed on, so the path reaches the log
  // file too and is not added twice in the platform's log.
  Emit(platform::LogLevel::Error, m_error_tag, "", error.what() + Describe(context), nullptr);
}

void Debug::Assert(bool condition, std::string_view message, const Ref<Node>& context) {
  // A failed condition is only written down; the caller carries on.
  if (condition) return;
  const std::string detail = !message.empty() ? " message = " + std::string(message) : context ? " " : "";
  WriteToFile("Assert!!" + detail + Describe(context));
}

void Debug::Break() {
  if (IsEnable()) platform::Time::SetScale(0);
}

void Debug::BreakOrThrow(const std::string& message) { throw std::runtime_error(message); }
