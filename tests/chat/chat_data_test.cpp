/*
 * Checks how chat JSON becomes rooms, logs and display texts, when the friend list agrees with the
 * direct rooms, and how errors map to codes. Small helpers write the JSON, and the fixture
 * supplies the club's user id and a few short text templates, so that each expected string can be
 * put together by hand. Malformed input must throw and not leave a half-filled object. ChatData is
 * a single shared instance, reset before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_data.h"
#include "chat/chat_error.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/json.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

using platform::Json;

// The result is unwrapped without a check, so this is for well-formed text only; bad fields are
// tested with JSON that still parses.
Json Parse(const std::string& text) { return Json::Parse(text).value(); }

// Every room starts with 2 unread and a time in microseconds; the tests below rely on that 2.
Json Room(const std::string& rid, const std::string& type, int target = 8) {
  return Parse(R"({"rid":")" + rid + R"(","unread":2,"timestamp":1500000000000000,"target":{"id":)" +
               std::to_string(target) + R"(,"type":")" + type + R"("}})");
}

// The event is put in quotes, while the payload is inserted as raw JSON and must be a complete
// object. A uid of 7 makes the message the club's own, and any other makes it another user's.
Json Message(int uid, const std::string& event, const std::string& payload) {
  return Parse(R"({"uid":)" + std::to_string(uid) + R"(,"rid":"5","created":1500000000000000,"body":{"event":")" +
               event + R"(","payload":)" + payload + "}}");
}

// Gives the text of the exception that parsing throws, or an empty string when the message parses,
// so a comparison with "" tells whether it was refused.
std::string FailureOf(const Json& message) {
  try {
    ChatLogData parsed(message, false);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

class ChatDataTest : public GameTest {
 protected:
  // Specialty 1 is the constant for "none", so Ada is shown by name alone, while Bea's 4 leads to
  // Captain.
  ChatDataTest() {
    auto user = std::make_shared<UserData>();
    user->user_id = 7;
    GameStateManager::mUserData.mValue(user);
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_CHAT_T_MEMBERIN1,{0} ({1}) joined.\n2,MSG_CHAT_T_7GET,{0} ({1}) drew {2}\n"
        "3,MSG_CHAT_T_SPECIALTY_NAME,{0} {1}\n4,MSG_COMMON_TEXTMERGE_NEWLINE,{0} / {1}\n"
        "5,MSG_CHAT_T_MEMBEROUT,{0} left.\n6,MSG_CHAT_D_WHATERR,Chat trouble ({0})");
    SetTable<GameConstantDataManager>("name,value\nSPECIALTIEY_ID_NONE,1");
    SetTable<PcFootballerDataManager>("id,name,other_pc_footballers_specialty_id\n10,Ada,1\n11,Bea,4");
    SetTable<PcFootballerSpecialtiesDataManager>("id,name\n4,Captain");
    data = ChatData::Instance();
    *data = ChatData();
  }
  ~ChatDataTest() override { GameStateManager::mUserData.mValue(nullptr); }

  // Points to the shared instance and does not own it; assigning through it resets the data while
  // the pointer stays good.
  ChatData* data = nullptr;
};

TEST_F(ChatDataTest, RoomStatesParseOrFailWhole) {
  const ChatRoomData direct(Room("5", "direct"));
  EXPECT_EQ(direct.Rid, "5");
  EXPECT_EQ(direct.Unread, 2);
  EXPECT_EQ(direct.TargetType, ChatRoomData::RoomType::Direct);
  EXPECT_EQ(direct.TargetId, 8);
  // A room id may arrive as a number and is still kept as text.
  EXPECT_EQ(ChatRoomData(Parse(R"({"rid":15,"unread":0,"timestamp":0,"target":{"id":1,"type":"group"}})")).Rid, "15");
  // A null where a number belongs is refused and not read as 0.
  EXPECT_THROW(ChatRoomData(Parse(R"({"rid":"5","unread":null,"timestamp":0,"target":{"id":1,"type":"group"}})")),
               std::exception);
  // The message is compared word for word, spelling included, so changing it in the parser means
  // changing it here.
  try {
    ChatRoomData room(Room("5", "team"));
    ADD_FAILURE();
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "[team] target type is unsuported.");
  }

  // A group room is found before a direct room of the same id; an unknown id finds none.
  data->AddRoom(std::make_shared<ChatRoomData>(Room("5", "direct")));
  data->AddRoom(std::make_shared<ChatRoomData>(Room("5", "group")));
  EXPECT_EQ(data->GetRoom("5")->TargetType, ChatRoomData::RoomType::Group);
  EXPECT_EQ(data->GetRoom("6"), nullptr);
  EXPECT_TRUE(data->IsNewArrivalGuild());
  // GetRoom gives the group, so only its unread count drops to 0. The direct room with the same id
  // keeps its 2, and the friend side still reports news.
  data->GetRoom("5")->UpdateRoom(0, 0);
  EXPECT_FALSE(data->IsNewArrivalGuild());
  EXPECT_TRUE(data->IsNewArrivalFriend());
}

TEST_F(ChatDataTest, FriendsMustMatchTheDirectRooms) {
  const auto friend_of = [](int id) {
    auto user = std::make_shared<OtherUser>();
    user->user_id = id;
    return user;
  };
  // The lists must hold the same ids in any order.
  struct Case {
    std::vector<int> friends, targets;
    bool compatible;
  };
  // In the last case both lists have two entries, yet 9 has no friend: comparing the sizes, or
  // looking only from friends to rooms, would wrongly accept it.
  for (const Case& c : std::vector<Case>{{{}, {}, true},
                                         {{8, 9}, {9, 8}, true},
                                         {{8, 9}, {8}, false},
                                         {{8}, {8, 9}, false},
                                         {{8, 8}, {8, 9}, false}}) {
    *data = ChatData();
    for (const int id : c.friends) data->m_FriendList.push_back(friend_of(id));
    int rid = 0;
    // Each room gets an id of its own, so that only the targets decide the result.
    for (const int target : c.targets)
      data->AddRoom(std::make_shared<ChatRoomData>(Room(std::to_string(++rid), "direct", target)));
    EXPECT_EQ(data->CheckFriendMemberCompatible(), c.compatible) << testing::PrintToString(c.friends);
  }
}

TEST_F(ChatDataTest, MessagesBecomeTextsAndNotices) {
  // The second argument marks a message as newly arrived. It is true for both texts here, so the
  // author alone makes the difference in IsUnread.
  const ChatLogData own(Message(7, "TEXT", R"({"text":"hi","club_name":"A","chat_name":"B","eid":3})"), true);
  EXPECT_EQ(own.Event, ChatLogData::EventType::UserText);
  EXPECT_EQ(own.Payload->ToUserTextPayload()->Eid, 3);
  // Asking a payload for the wrong kind gives null, so callers can test the kind this way.
  EXPECT_EQ(own.Payload->ToSystemTextPayload(), nullptr);
  // The club's own text is never new to it; another's that arrives is.
  EXPECT_FALSE(own.IsUnread);
  const ChatLogData other(Message(8, "TEXT", R"({"text":"hi","club_name":"A","chat_name":"B","eid":3})"), true);
  EXPECT_EQ(other.Event, ChatLogData::EventType::OtherText);
  EXPECT_TRUE(other.IsUnread);

  const ChatLogData joined(Message(8, "JOIN", R"({"club_name":"Ashby","chat_name":"ASH"})"), false);
  EXPECT_EQ(joined.Event, ChatLogData::EventType::SystemText);
  EXPECT_EQ(joined.Payload->ToString(), "Ashby (ASH) joined.");
  // Joins in the theme's green ("action"), leaves in its red ("danger").
  const auto hex = [](const std::array<float, 4>& c) { return Color{c[0], c[1], c[2], c[3]}.ToHex(); };
  EXPECT_EQ(hex(joined.Payload->ToSystemTextPayload()->Color), "#2FD67BFF");
  EXPECT_EQ(hex(ChatLogData(Message(8, "LEAVE", R"({"club_name":"Ashby","chat_name":"ASH"})"), false)
                    .Payload->ToSystemTextPayload()
                    ->Color),
            "#FF5C5CFF");
  // The second footballer has a specialty.
  EXPECT_EQ(ChatLogData(Message(8, "GACHA", R"({"player_ids":[10,11],"club_name":"A","chat_name":"B"})"), false)
                .Payload->ToString(),
            "A (B) drew Ada / Captain Bea");

  // Only the fact of a failure is checked here; the refusals after it have their texts compared.
  EXPECT_NE(FailureOf(Message(8, "TEXT", R"({"text":"hi","club_name":"A","chat_name":"B","eid":null})")), "");
  EXPECT_EQ(FailureOf(Message(8, "ASSIGN", R"({"role":"member","club_name":"A","chat_name":"B"})")),
            "[member] role is unsuported.");
  EXPECT_EQ(FailureOf(Message(8, "GACHA", R"({"player_ids":[99],"club_name":"A","chat_name":"B"})")),
            "PcFootballerData is notfound. id=99");
  // The error goes on with the message itself, so only its beginning is compared.
  EXPECT_TRUE(FailureOf(Message(8, "STAMP", "{}")).starts_with("message event [STAMP] is unsuported.\ntoken:{"));
}

TEST_F(ChatDataTest, TimesAreMicrosecondsShownInLocalTime) {
  const auto utc =
      LocalTimeZone::ConvertToLocalTime(platform::DateTime(2017, 7, 14, 2, 40, 0, platform::DateTimeKind::Utc));
  // GetLocalTime takes milliseconds, a thousandth of the figure in the messages: 1,500,000,000,000
  // ms is 2017-07-14 02:40:00 UTC. The expected time goes through the same zone conversion, so the
  // test holds in any zone.
  EXPECT_EQ(ChatData::GetLocalTime(1'500'000'000'000).Ticks(), utc.Ticks());
  // Microseconds below a millisecond are dropped.
  const ChatLogData message(
      Parse(
          R"({"uid":8,"rid":"5","created":1500000000000999,"body":{"event":"JOIN","payload":{"club_name":"A","chat_name":"B"}}})"),
      false);
  EXPECT_EQ(message.TimeStampText(), utc.ToString(GameCommonManager::GetYMDHMS()));
}

TEST_F(ChatDataTest, AddingALogMovesTheTimeAndCountsOnlyWhenAsked) {
  ChatRoomData room(Room("5", "direct"));
  // The log itself arrives unread, but the final false leaves the room's count at 2.
  room.AddLog(std::make_shared<ChatLogData>(
                  Message(8, "TEXT", R"({"text":"hi","club_name":"A","chat_name":"B","eid":0})"), true),
              false);
  EXPECT_EQ(room.Unread, 2);
  EXPECT_EQ(room.TimeStamp, 1500000000000000);
  // This marks the stored logs as read and keeps them; ClearLog then drops them, after which there
  // is no last log and the count is 0.
  room.ClearLogUnread();
  EXPECT_FALSE(room.LastLogData()->IsUnread);
  room.ClearLog();
  EXPECT_EQ(room.Unread, 0);
  EXPECT_EQ(room.LastLogData(), nullptr);
}

TEST_F(ChatDataTest, ErrorsCarryTheirCodesAndSomeKeepTheWindowOpen) {
  // The two cases share a number, and the letter alone tells whether the room was missing before
  // or after.
  EXPECT_EQ(ChatError::CodeOf(ChatError::Type::GETLATESTMSGS_NOTFOUND_ROOM_BEFORE), "CE00305a");
  EXPECT_EQ(ChatError::CodeOf(ChatError::Type::GETLATESTMSGS_NOTFOUND_ROOM_AFTER), "CE00305b");
  // The code fills {0} of the MSG_CHAT_D_WHATERR template set in the fixture.
  EXPECT_EQ(ChatError::MessageOf(ChatError::Type::NEWMESSAGE_INVALID_FORMAT), "Chat trouble (CE00503a)");
  // INVALID stands for no error, so asking for its dialog is a caller's mistake and throws.
  EXPECT_THROW(ChatError::OpenErrorDialog(ChatError::Type::INVALID, nullptr), std::exception);
  int open = 0;
  // Walks every value below NUM, so a new error type that keeps the window open changes the total
  // of 10 and must be counted here.
  for (int type = 0; type < static_cast<int>(ChatError::Type::NUM); ++type) {
    open += ChatError::KeepsWindowOpen(static_cast<ChatError::Type>(type)) ? 1 : 0;
  }
  EXPECT_EQ(open, 10);
  EXPECT_TRUE(ChatError::KeepsWindowOpen(ChatError::Type::SENDTEXT_NGWORD_01));
  EXPECT_FALSE(ChatError::KeepsWindowOpen(ChatError::Type::JOINCONTROL_NOTFOUND_ROOM));
}

}  // namespace
