/*
 * Hands out two ids: one asked of a service manager, and one read from a MessagePack save or, when
 * that yields nothing, made from the current time and saved.
 */
#include "core/uuid_utility.h"

#include "core/utility.h"
#include "platform/base/date_time.h"
#include "platform/base/message_pack.h"
#include "services/vexmo_manager.h"

std::string UUIDUtility::Get() { return VexmoManager::GetAID(); }

std::string UiidUtility::Get() {
  std::string id;
  Utility::EasyLoad(UIID_SAVE_FILE, [&](std::string& bytes) {
    id = platform::MessagePackReader(bytes).ReadString();
    return true;
  });
  // A missing file or a failed read leaves the id empty, which leads to a new one.
  if (!id.empty()) return id;

  id = Utility::ToDateText(platform::DateTime::Now());
  Utility::EasySave(UIID_SAVE_FILE, [&](std::string& bytes) {
    platform::MessagePackWriter writer;
    writer.WriteString(id);
    bytes = writer.Take();
    return true;
  });
  return id;
}

void UiidUtility::Reset() { Utility::EasyDeleteFile(UIID_SAVE_FILE); }
