/*
 * Makes the log on first use and writes to it until the game quits.
 */
#include "core/log_file.h"

#include "core/singleton.h"
#include "core/utility.h"
#include "platform/base/files.h"

Ref<LogFile> LogFile::GetInstance() {
  if (!m_instance) Node::Create("LogFile")->Add<LogFile>();
  return m_instance;
}

void LogFile::OnWake() {
  // A second log removes its own node before it opens the file.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  CommonObject::Attach(node());
  platform::CreateFolder(Utility::GetDocumentPath());
  m_file.open(Utility::GetDocumentPath() + LOG_FILENAME, std::ios::app | std::ios::binary);
  Write("---------- LogFile begin ----------");
}

void LogFile::Write(std::string_view text) {
  // std::endl flushes, so finished lines don't wait in the stream's buffer.
  if (m_file.is_open()) m_file << text << std::endl;
}

void LogFile::OnQuit() {
  m_file.close();
  node()->Destroy();
}
