/*
 * Keeps tutorial progress as two sets of bit flags and exchanges them with the server. Event flags
 * travel as one status id, that of the furthest flag set, and come back as all flags up to it;
 * first flags travel as the bits themselves, packed into a 64-bit number. Both go out through
 * Send, whose reply reaches OnSaved and from there the stored callback. The user data held by
 * GameStateManager takes the new value before the reply is in.
 */
#include "core/tutorial_data.h"

#include <algorithm>

#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/tutorial_tables.h"

namespace TutorialData {
namespace {

// All serves as the count, so valid indexes run from 0 to All - 1.
constexpr int kEventFlagCount = static_cast<int>(Define::EventFlag::All);

constexpr int kFirstFlagCount = static_cast<int>(Define::FirstFlag::All);

bool IsEventFlag(int index) { return index >= 0 && index < kEventFlagCount; }
bool IsFirstFlag(int index) { return index >= 0 && index < kFirstFlagCount; }

}  // namespace

int ToID(Define::EventFlag flag) { return TutorialsDataManager::GetIdFromName(platform::EnumLabel(flag)); }

int EventData::GetEventFlagOffset(const std::string& label) {
  // A label that the tutorial table lacks gives -1, even if the enumeration has it.
  if (TutorialsDataManager::GetIdFromName(label) == -1) return -1;
  for (const platform::EnumMember& flag : platform::EnumInfoOf<Define::EventFlag>().members()) {
    if (flag.label == label) return flag.value;
  }
  return -1;
}

bool EventData::GetEventFlag(int index) const {
  // With 32-bit words, index 37 is bit 5 of word 1. The range test comes first, so an index
  // outside the enumeration reads as not set.
  return IsEventFlag(index) && (m_EventFlag.at(index / BITFIELD_SIZE) >> index % BITFIELD_SIZE & 1);
}

void EventData::SetEventFlag(int index) {
  if (IsEventFlag(index)) m_EventFlag.at(index / BITFIELD_SIZE) |= 1u << index % BITFIELD_SIZE;
}

void EventData::ResetEventFlag(int index) {
  if (IsEventFlag(index)) m_EventFlag.at(index / BITFIELD_SIZE) &= ~(1u << index % BITFIELD_SIZE);
}

void EventData::EventFlagResetAll() { std::ranges::fill(m_EventFlag, 0u); }

int EventData::GetSendEventId() const {
  // With no flag set this stays 0, so the result is the same as when only flag 0 is set.
  int furthest = 0;
  for (int index = 0; index < kEventFlagCount; ++index) {
    if (GetEventFlag(index)) furthest = index;
  }
  return ToID(static_cast<Define::EventFlag>(furthest));
}

void EventData::SetCallback(Callback callback, Ref<platform::Object> owner) {
  m_callback = std::move(callback);
  // Remembered apart, because an empty owner alone would not tell one that has gone from one never
  // given.
  m_hasCallbackOwner = static_cast<bool>(owner);
  m_callbackOwner = std::move(owner);
}

bool EventData::SendUserSaveData(Callback callback, Ref<platform::Object> owner) {
  SetCallback(std::move(callback), std::move(owner));
  const int status = GetSendEventId();
  if (status == -1) return false;
  if (const auto user = GameStateManager::mUserData.mValue()) user->v260_tutorial_status = status;
  Send(status, std::nullopt);
  return true;
}

void EventData::Send(std::optional<int> status, std::optional<int64_t> game_status) {
  m_is_message_success = false;
  m_is_message_send_now = true;
  // The save record may have been replaced by the time the reply arrives.
  const auto completed = [](Network::Message& message) {
    const auto saved = SaveDataManager::Data();
    if (saved && saved->m_TutorialEventData) saved->m_TutorialEventData->OnSaved(message);
    return message.mIsSuccess;
  };
  Network::Send<Network::MessageSaveUser>(completed, status, game_status);
}

void EventData::OnSaved(Network::Message& message) {
  m_is_message_success = message.mIsSuccess;
  m_is_message_send_now = false;
  // An owner that has gone away is never called back.
  if (m_hasCallbackOwner && !m_callbackOwner) ResetCallBack();
  // Called through a copy, so that the callback may store another one while it runs.
  if (const Callback callback = m_callback) callback(message);
}

void EventData::ReceiveUserSaveData(int status_id) {
  EventFlagResetAll();
  const auto status = status_id != 0 ? TutorialsDataManager::Get(status_id) : nullptr;
  if (!status) return;
  // Progress counts as unbroken: an offset of 3 sets flags 3, 2, 1 and 0, while -1 sets none.
  for (int index = GetEventFlagOffset(status->parameter_name); index >= 0; --index) SetEventFlag(index);
}

int EventData::GetFirstFlagOffset(const std::string& label) {
  for (const platform::EnumMember& flag : platform::EnumInfoOf<Define::FirstFlag>().members()) {
    if (flag.label == label && IsFirstFlag(flag.value)) return flag.value;
  }
  return -1;
}

bool EventData::GetFirstFlag(int index) const {
  return IsFirstFlag(index) && (m_FirstFlag.at(index / BITFIELD_SIZE) >> index % BITFIELD_SIZE & 1);
}

void EventData::SetFirstFlagNoSave(int index) {
  if (IsFirstFlag(index)) m_FirstFlag.at(index / BITFIELD_SIZE) |= 1u << index % BITFIELD_SIZE;
}

void EventData::SetFirstFlag(int index) {
  if (!IsFirstFlag(index)) return;
  SetFirstFlagNoSave(index);
  SaveDataManager::Save();
  SendFirstFlagData();
}

void EventData::ResetFirstFlag(int index) {
  if (IsFirstFlag(index)) m_FirstFlag.at(index / BITFIELD_SIZE) &= ~(1u << index % BITFIELD_SIZE);
}

void EventData::FirstFlagResetAll() { std::ranges::fill(m_FirstFlag, 0u); }

void EventData::SendFirstFlagData() {
  // Only two words fit the 64-bit value; with more, nothing is sent.
  if (m_FirstFlag.size() > 2) return;
  uint64_t packed = 0;
  for (size_t i = 0; i < m_FirstFlag.size(); ++i)
    packed |= static_cast<uint64_t>(m_FirstFlag[i]) << (BITFIELD_SIZE * i);
  const auto value = static_cast<int64_t>(packed);
  if (const auto user = GameStateManager::mUserData.mValue()) user->game_status = value;
  Send(std::nullopt, value);
}

void EventData::ReceiveFirstFlagData(int64_t flags) {
  auto rest = static_cast<uint64_t>(flags);
  for (uint32_t& word : m_FirstFlag) {
    // Undoes the packing, lowest word first: with 32-bit words, 0x100000002 gives word 0 the value
    // 2 and word 1 the value 1.
    word = static_cast<uint32_t>(rest);
    rest >>= BITFIELD_SIZE;
  }
}

// Only the two flag arrays are listed; the callback and the state of a send are not.
void EventData::ListMembers(Members& members) {
  members.AddArray(m_EventFlag);
  members.AddArray(m_FirstFlag);
}

}  // namespace TutorialData
