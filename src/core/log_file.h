/*
 * One shared component holds the log's stream, open from OnWake until OnQuit.
 */
#pragma once

#include <fstream>
#include <string_view>

#include "platform/scene/component.h"

// Appends lines to "log.txt" in the documents folder.
class LogFile : public platform::Component {
 public:
  static constexpr const char* LOG_FILENAME = "log.txt";

  static Ref<LogFile> GetInstance();
  void Write(std::string_view text);

  void OnWake() override;
  void OnQuit() override;

 private:
  // Set by OnWake; GetInstance just reads it after adding the component.
  static inline Ref<LogFile> m_instance;
  std::ofstream m_file;
};
