/*
 * Turns the chat server's JSON into messages and rooms, and answers questions about the rooms and
 * people held in memory. Each parser reads its fields through small helpers that throw
 * std::invalid_argument on a wrong shape, so a caller must be ready for an exception from either
 * constructor. A message's event picks its payload, and notices get their final sentence and
 * colour while parsing. Rooms sit in two tables, chosen by target type and keyed by room id, and
 * lookups try the group table first. Message and room times stay in microseconds until TimeText
 * formats them.
 */
#include "chat/chat_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/base/math.h"
#include "union/guild.h"

using platform::Json;

namespace {

// Checks the type before the lookup, so that a text, number or list in place of an object is
// reported in the same way wherever a field is read.
const Json& Member(const Json& object, std::string_view key) {
  if (!object.IsObject()) throw std::invalid_argument("not an object");
  return object.At(key);
}

// "rid" is text, or a number written as text.
std::string IdText(const Json& value) {
  // Both forms end as the same key: 42 and "42" give "42", so GetRoom finds the room whichever
  // form a message used.
  if (value.IsString()) return value.AsString();
  if (value.IsInt()) return std::to_string(value.AsInt64());
  throw std::invalid_argument("rid is neither text nor a number");
}

int32_t Int32(const Json& value) { return value.AsInt(); }

std::string Text(const Json& object, std::string_view key) { return Member(object, key).AsString(); }

// The key names a text in the text data, and that text is the format the arguments are filled
// into.
std::string Format(std::string_view key, const auto&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

// The theme's green and red ("action" and "danger"), for notices of the room.
constexpr Color kGreenColor = Color::FromBytes(0x2F, 0xD6, 0x7B);
constexpr Color kRedColor = Color::FromBytes(0xFF, 0x5C, 0x5C);
constexpr std::array<float, 4> kGreen{kGreenColor.r, kGreenColor.g, kGreenColor.b, kGreenColor.a};
constexpr std::array<float, 4> kRed{kRedColor.r, kRedColor.g, kRedColor.b, kRedColor.a};

// Builds one text with the name of each id. An empty list gives an empty text, while one unknown
// id throws and so rejects the whole message.
std::string FootballerNames(const Json& ids) {
  std::string list;
  bool first = true;
  for (const Json& id_value : ids.items()) {
    const int id = id_value.AsInt();
    const auto footballer = PcFootballerDataManager::Get(id);
    if (!footballer) throw std::invalid_argument("PcFootballerData is notfound. id=" + std::to_string(id));
    std::string name = footballer->name;
    const auto none = GameConstantDataManager::Get("SPECIALTIEY_ID_NONE");
    // Only a footballer whose specialty differs from the "none" constant gets the combined name;
    // the others keep the plain one.
    if (footballer->other_pc_footballers_specialty_id != none->intValue) {
      const int specialty_id = footballer->other_pc_footballers_specialty_id;
      PcFootballerSpecialtiesDataManager::LoadIfEmpty();
      const auto specialty = PcFootballerSpecialtiesDataManager::Get(specialty_id);
      if (!specialty)
        throw std::invalid_argument("PcFootballerSpecialtiesData is notfound. id=" + std::to_string(specialty_id));
      name = Format("MSG_CHAT_T_SPECIALTY_NAME", specialty->name, footballer->name);
    }
    // The first name stands alone, since merging it with the empty list would add a separator
    // before it. For A, B and C the merges are A, then (A, B), then ((A, B), C).
    list = first ? name : Format("MSG_COMMON_TEXTMERGE_NEWLINE", list, name);
    first = false;
  }
  return list;
}

}  // namespace

// Gives null when the payload is of another type. The pointer is borrowed: it is valid only while
// the message's Payload lives.
const ChatLogData::UserTextPayload* ChatLogData::PayloadBase::ToUserTextPayload() const {
  return dynamic_cast<const UserTextPayload*>(this);
}

const ChatLogData::SystemTextPayload* ChatLogData::PayloadBase::ToSystemTextPayload() const {
  return dynamic_cast<const SystemTextPayload*>(this);
}

ChatLogData::ChatLogData(const Json& message, bool isUnread) {
  Uid = Int32(Member(message, "uid"));
  Rid = IdText(Member(message, "rid"));
  TimeStamp = Member(message, "created").AsInt64();
  const Json& body = Member(message, "body");
  const Json* event_value = body.IsObject() ? body.Find("event") : nullptr;
  // A missing event, or one that isn't text, becomes "" here, matches no branch below and ends in
  // the final throw.
  const std::string event = event_value && event_value->IsString() ? event_value->AsString() : "";
  const Json* payload_value = body.IsObject() ? body.Find("payload") : nullptr;
  static const Json kNone;
  const Json& payload = payload_value ? *payload_value : kNone;
  // Shared by the notice branches. It sets Payload and Event together, so a notice can't end up
  // with one but not the other.
  const auto system = [&](std::string text, std::array<float, 4> color) {
    auto parsed = std::make_shared<SystemTextPayload>();
    parsed->Text = std::move(text);
    parsed->Color = color;
    Payload = std::move(parsed);
    Event = EventType::SystemText;
  };
  if (event == "TEXT") {
    auto parsed = std::make_shared<UserTextPayload>();
    parsed->Text = Text(payload, "text");
    parsed->ClubName = Text(payload, "club_name");
    parsed->ChatName = Text(payload, "chat_name");
    parsed->Eid = Int32(Member(payload, "eid"));
    Payload = std::move(parsed);
    const auto user = GameStateManager::mUserData.mValue();
    // Without a loaded user the message counts as somebody else's, and it can then be marked
    // unread.
    Event = user && Uid == user->user_id ? EventType::UserText : EventType::OtherText;
  } else if (event == "GACHA") {
    const std::string names = FootballerNames(Member(payload, "player_ids"));
    system(Format("MSG_CHAT_T_7GET", Text(payload, "club_name"), Text(payload, "chat_name"), names), kGreen);
  } else if (event == "JOIN" || event == "LEAVE") {
    // Joining and leaving need the same two names, so they differ only in the text key and the
    // colour.
    system(Format(event == "JOIN" ? "MSG_CHAT_T_MEMBERIN1" : "MSG_CHAT_T_MEMBEROUT", Text(payload, "club_name"),
                  Text(payload, "chat_name")),
           event == "JOIN" ? kGreen : kRed);
  } else if (event == "ASSIGN") {
    const Json* role_value = payload.IsObject() ? payload.Find("role") : nullptr;
    const std::string role = role_value && role_value->IsString() ? role_value->AsString() : "";
    // A missing role was turned into "" above and is refused here too, before any payload is made.
    if (role != "master" && role != "submaster") throw std::invalid_argument("[" + role + "] role is unsuported.");
    system(Format(role == "master" ? "MSG_CHAT_T_MASTERIN" : "MSG_CHAT_T_SUBMASTERIN", Text(payload, "club_name"),
                  Text(payload, "chat_name")),
           kGreen);
  } else {
    throw std::invalid_argument("message event [" + event + "] is unsuported.\ntoken:" + message.Dump());
  }
  // Must come after the branches: SetUnread reads Event, which starts as OtherText, so an earlier
  // call would mark the user's own text as unread.
  SetUnread(isUnread);
}

std::string ChatLogData::TimeStampText() const { return ChatData::TimeText(TimeStamp); }

ChatRoomData::ChatRoomData(const Json& roomState) {
  Rid = IdText(Member(roomState, "rid"));
  Unread = Int32(Member(roomState, "unread"));
  TimeStamp = Member(roomState, "timestamp").AsInt64();
  const Json& target = Member(roomState, "target");
  TargetId = Int32(Member(target, "id"));
  // Reading "id" through Member has already proved that target is an object, so Find needs no
  // check of its own.
  const Json* type_value = target.Find("type");
  const std::string type = type_value && type_value->IsString() ? type_value->AsString() : "";
  if (type == "group") {
    TargetType = RoomType::Group;
  } else if (type == "direct") {
    TargetType = RoomType::Direct;
  } else {
    throw std::invalid_argument("[" + type + "] target type is unsuported.");
  }
}

void ChatRoomData::AddLog(std::shared_ptr<ChatLogData> logData, bool isAddUnread) {
  if (!logData) return;
  // Read before the move below, which leaves logData null. The room takes the time of the log
  // added last, even if an earlier one was newer.
  TimeStamp = logData->TimeStamp;
  LogDatas.push_back(std::move(logData));
  if (isAddUnread) ++Unread;
}

// Replaces both values and adds nothing to the old count; the loaded messages stay as they are.
void ChatRoomData::UpdateRoom(int64_t timestamp, int32_t unread) {
  Unread = unread;
  TimeStamp = timestamp;
}

// TimeStamp is kept, so an emptied room still shows its last time.
void ChatRoomData::ClearLog() {
  Unread = 0;
  LogDatas.clear();
}

// Clears the marks of the single messages only; the room's Unread count, which IsNewArrivalGuild
// and IsNewArrivalFriend look at, doesn't change.
void ChatRoomData::ClearLogUnread() {
  for (const auto& log : LogDatas) log->IsUnread = false;
}

std::shared_ptr<ChatLogData> ChatRoomData::LastLogData() const { return LogDatas.empty() ? nullptr : LogDatas.back(); }

std::string ChatRoomData::TimeStampText() const { return ChatData::TimeText(TimeStamp); }

bool ChatData::IsNewArrivalGuild() const {
  return std::ranges::any_of(m_UnionRoomData, [](const auto& room) { return room.second && room.second->Unread > 0; });
}

bool ChatData::IsNewArrivalFriend() const {
  return std::ranges::any_of(m_FriendRoomData, [](const auto& room) { return room.second && room.second->Unread > 0; });
}

std::shared_ptr<ChatRoomData> ChatData::GetRoom(const std::string& rid) const {
  if (const auto group = m_UnionRoomData.find(rid); group != m_UnionRoomData.end()) return group->second;
  if (const auto direct = m_FriendRoomData.find(rid); direct != m_FriendRoomData.end()) return direct->second;
  return nullptr;
}

void ChatData::AddRoom(std::shared_ptr<ChatRoomData> roomData) {
  if (!roomData) return;
  auto& table = roomData->TargetType == ChatRoomData::RoomType::Group ? m_UnionRoomData : m_FriendRoomData;
  // std::move only casts here, and the pointer is taken inside the assignment, after Rid was read
  // for the key. A room with the same id in this table is replaced; the other table isn't touched.
  table[roomData->Rid] = std::move(roomData);
}

std::shared_ptr<OtherUser> ChatData::GetUser(int uid) const {
  for (const auto& member : m_UnionMemberList) {
    if (member && member->other_user && member->other_user->user_id == uid) return member->other_user;
  }
  for (const auto& user : m_FriendList) {
    if (user && user->user_id == uid) return user;
  }
  return nullptr;
}

bool ChatData::CheckFriendMemberCompatible() const {
  std::vector<int> friends;
  for (const auto& user : m_FriendList) {
    if (user) friends.push_back(user->user_id);
  }
  std::vector<int> targets;
  for (const auto& [rid, room] : m_FriendRoomData) {
    if (room) targets.push_back(room->TargetId);
  }
  // Sorting makes the comparison independent of order but not of repeats: friends 7, 3 match
  // targets 3, 7, while 3, 3, 7 doesn't match 3, 7. Null entries were left out of both lists.
  std::ranges::sort(friends);
  std::ranges::sort(targets);
  return friends == targets;
}

platform::DateTime ChatData::GetLocalTime(int64_t unixTime) {
  return LocalTimeZone::ConvertToLocalTime(UNIX_EPOCH.AddMilliseconds(static_cast<double>(unixTime)));
}

std::string ChatData::TimeText(int64_t microseconds) {
  // The integer division drops what is below a millisecond: 1,500,999 microseconds become 1,500
  // milliseconds, shown as one second after the epoch in local time.
  return GetLocalTime(microseconds / 1000).ToString(GameCommonManager::GetYMDHMS());
}
