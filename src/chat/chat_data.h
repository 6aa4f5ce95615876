#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"

struct GuildMember;
struct OtherUser;

// One message of a room, parsed from the chat server's JSON, its text already made for display. The constructor
// throws on a malformed message and never makes half of one.
class ChatLogData {
 public:
  enum class EventType : int32_t { UserText = 0, OtherText = 1, UserStamp = 2, SystemText = 3 };

  class UserTextPayload;
  class SystemTextPayload;
  class PayloadBase {
   public:
    virtual ~PayloadBase() = default;
    virtual std::string ToString() const { return {}; }
    const UserTextPayload* ToUserTextPayload() const;
    const SystemTextPayload* ToSystemTextPayload() const;
  };
  class UserTextPayload : public PayloadBase {
   public:
    std::string ToString() const override { return Text; }
    std::string Text, ClubName, ChatName;
    int32_t Eid = 0;
  };
  class SystemTextPayload : public PayloadBase {
   public:
    std::string ToString() const override { return Text; }
    std::string Text;
    std::array<float, 4> Color{1, 1, 1, 1};
  };

  ChatLogData(const platform::Json& message, bool isUnread);

  std::string Rid;
  int32_t Uid = 0;
  EventType Event = EventType::OtherText;
  std::shared_ptr<PayloadBase> Payload;
  int64_t TimeStamp = 0;  // Microseconds since 1970.
  bool IsUnread = false;

  // The new-message mark: a club's own text is never new to it, however the server counts it.
  void SetUnread(bool unread) { IsUnread = unread && Event != EventType::UserText; }
  std::string TimeStampText() const;
};

// One room as the chat server describes it, with the messages loaded for it.
class ChatRoomData {
 public:
  enum class RoomType : int32_t { Group = 0, Direct = 1 };

  // Throws on a malformed room state.
  explicit ChatRoomData(const platform::Json& roomState);

  void AddLog(std::shared_ptr<ChatLogData> logData, bool isAddUnread);
  void UpdateRoom(int64_t timestamp, int32_t unread);
  void ClearLog();
  void ClearLogUnread();
  std::shared_ptr<ChatLogData> LastLogData() const;
  std::string TimeStampText() const;

  std::string Rid;
  int32_t Unread = 0;
  RoomType TargetType = RoomType::Direct;
  int32_t TargetId = 0;
  int64_t TimeStamp = 0;
  std::vector<std::shared_ptr<ChatLogData>> LogDatas;
};

// What the chat knows: the user's rooms, the joined room and the people the window lists. Main thread only.
class ChatData : public Singleton<ChatData> {
 public:
  bool IsNewArrival() const { return IsNewArrivalGuild() || IsNewArrivalFriend(); }
  bool IsNewArrivalGuild() const;
  bool IsNewArrivalFriend() const;

  // A group room before a direct room of the same id; null for none.
  std::shared_ptr<ChatRoomData> GetRoom(const std::string& rid) const;
  std::shared_ptr<ChatRoomData> GetCurrentRoom() const { return GetRoom(m_JoinRoomId); }
  void AddRoom(std::shared_ptr<ChatRoomData> roomData);
  // A union member first, then a friend; null for neither.
  std::shared_ptr<OtherUser> GetUser(int uid) const;
  // The friends' user ids and the direct rooms' targets are the same values, each as often.
  bool CheckFriendMemberCompatible() const;

  // `unixTime` in milliseconds.
  static platform::DateTime GetLocalTime(int64_t unixTime);
  // Microseconds as the date and time of the chat's lists.
  static std::string TimeText(int64_t microseconds);

  std::string m_LastJoinRoomId;
  std::string m_ForceJoinRoomId;
  std::string m_JoinRoomId;
  std::shared_ptr<ChatRoomData> m_JoinRoomData;
  std::map<std::string, std::shared_ptr<ChatRoomData>> m_UnionRoomData;
  std::map<std::string, std::shared_ptr<ChatRoomData>> m_FriendRoomData;
  std::vector<std::shared_ptr<OtherUser>> m_FriendList;
  std::vector<std::shared_ptr<GuildMember>> m_UnionMemberList;

  // The base of the chat's times.
  static inline const platform::DateTime UNIX_EPOCH = platform::DateTime::FromUnixSeconds(0);
};
