/*
 * Keeps tutorial progress as one bit for each event flag and translates between flags and the ids
 * of the tutorial table by their labels. The highest flag set is the stage that is sent out. A
 * stage that comes in sets its own flag and those below it. The first-time flags are a separate
 * set, unpacked from one 64-bit number.
 */
#include "title/tutorial_data.h"

#include <algorithm>

#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/tutorial_tables.h"

namespace TutorialData {
namespace {

// `All` serves as the count, so valid indexes run from 0 to one below it.
constexpr int kEventFlagCount = static_cast<int>(Define::EventFlag::All);

bool IsEventFlag(int index) { return index >= 0 && index < kEventFlagCount; }

}  // namespace

int ToID(Define::EventFlag flag) { return TutorialsDataManager::GetIdFromName(platform::EnumLabel(flag)); }

int EventData::GetEventFlagOffset(const std::string& label) {
  // A label must be in both the table and the enum. If either lacks it, the result is -1.
  if (TutorialsDataManager::GetIdFromName(label) == -1) return -1;
  for (const platform::EnumMember& flag : platform::EnumInfoOf<Define::EventFlag>().members()) {
    if (flag.label == label) return flag.value;
  }
  return -1;
}

bool EventData::GetEventFlag(int index) const {
  // The range test comes first because `at` throws on a bad index. With words of 32 bits, index 37
  // is bit 5 of word 1.
  return IsEventFlag(index) && (m_EventFlag.at(index / BITFIELD_SIZE) >> index % BITFIELD_SIZE & 1);
}

void EventData::SetEventFlag(int index) {
  if (IsEventFlag(index)) m_EventFlag.at(index / BITFIELD_SIZE) |= 1u << index % BITFIELD_SIZE;
}

int EventData::GetSendEventId() const {
  for (int index = kEventFlagCount - 1; index >= 0; --index) {
    if (GetEventFlag(index)) return ToID(static_cast<Define::EventFlag>(index));
  }
  return -1;
}

bool EventData::SendUserSaveData(std::function<void(Network::Message&)> callback) {
  m_callback = std::move(callback);
  const int status = GetSendEventId();
  // With no stage to send, no request is made, and the false result tells the caller that no reply
  // will follow.
  if (status == -1) return false;
  if (const auto user = GameStateManager::mUserData.mValue()) user->v260_tutorial_status = status;
  // The save record may have been replaced by the time the reply arrives.
  const auto completed = [](Network::Message& message) {
    if (const auto stored = SaveDataManager::Data()->m_TutorialEventData->m_callback) stored(message);
    return message.mIsSuccess;
  };
  Network::Send<Network::MessageSaveUser>(completed, status, std::nullopt);
  return true;
}

void EventData::ReceiveUserSaveData(int status_id) {
  // The old flags go first, so an id of 0 or one without a table row leaves no progress at all.
  std::ranges::fill(m_EventFlag, 0);
  const auto status = status_id != 0 ? TutorialsDataManager::Get(status_id) : nullptr;
  if (!status) return;
  // Offset 3 sets flags 3, 2, 1 and 0, and -1 sets none.
  for (int index = GetEventFlagOffset(status->parameter_name); index >= 0; --index) SetEventFlag(index);
}

void EventData::ReceiveFirstFlagData(int64_t flags) {
  // As an unsigned number, it is filled with zeros from the top when shifted. The lowest bits go
  // into the first word.
  auto rest = static_cast<uint64_t>(flags);
  for (uint32_t& word : m_FirstFlag) {
    word = static_cast<uint32_t>(rest);
    rest >>= BITFIELD_SIZE;
  }
}

void EventData::ListMembers(Members& members) {
  members.AddArray(m_EventFlag);
  members.AddArray(m_FirstFlag);
}

}  // namespace TutorialData
