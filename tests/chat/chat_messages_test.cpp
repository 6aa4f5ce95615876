/*
 * Feeds prepared JSON replies to two chat requests and checks what the messages make of them. Each
 * reply is queued in PreparedReplies before the Call that uses it, and the message that comes back
 * is checked for its success flag and its lists.
 */
#include "chat/chat_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/other_user.h"
#include "platform/base/json_mapper.h"
#include "social/friend_messages.h"
#include "social/trade_records.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "union/guild.h"

namespace {

using Network::MessageGetChatMember;
using Network::MessageGetFriendChatRooms;
using platform::Json;

class ChatMessagesTest : public GameTest {};

TEST_F(ChatMessagesTest, TheMemberReplyNeedsBothKeysAndTakesNullForNone) {
  OtherUser ashby;
  ashby.user_id = 8;
  ashby.club_name = "Ashby";
  const Json user = platform::ToJson(ashby);
  // A friend comes wrapped in a friendship, so his club is read through other_user below.
  const Json friendship = Json::Object({{"other_user", user}, {"propose_time", ""}});
  struct Case {
    Json reply;
    bool success;
    size_t friends, members;
  };
  // Null stands for an empty list, but an absent key fails the reply and leaves both lists empty,
  // even when the other key holds a good friend. A bare 3 in place of a member's object fails it
  // too.
  const std::vector<Case> cases = {
      {Json::Object({{"friends", nullptr}, {"guild_members", Json::Array({})}}), true, 0, 0},
      {Json::Object({{"friends", Json::Array({friendship})}, {"guild_members", nullptr}}), true, 1, 0},
      {Json::Object({{"friends", Json::Array({friendship})}}), false, 0, 0},
      {Json::Object({{"guild_members", Json::Array({})}}), false, 0, 0},
      {Json::Object({{"friends", Json::Array({})}, {"guild_members", Json::Array({3})}}), false, 0, 0},
  };
  for (const Case& c : cases) {
    PreparedReplies replies;
    replies.Add(c.reply);
    const auto reply = Call<MessageGetChatMember>(TakeResult);
    EXPECT_EQ(reply->mIsSuccess, c.success) << c.reply.Dump();
    // Stops the test on a wrong size, since mFriends[0] below must not be read from an empty list.
    ASSERT_EQ(reply->mFriends.size(), c.friends) << c.reply.Dump();
    EXPECT_EQ(reply->mGuildMembers.size(), c.members) << c.reply.Dump();
    if (c.friends > 0) EXPECT_EQ(reply->mFriends[0]->other_user->club_name, "Ashby");
  }
}

TEST_F(ChatMessagesTest, FriendRoomNumbersAreTexts) {
  PreparedReplies replies;
  // Numbers and texts may be mixed in one reply: 15 and 7 become "15" and "7", in the order
  // received.
  replies.Add(R"({"friend_chat_rooms": [15, "5", 7]})");
  EXPECT_EQ(Call<MessageGetFriendChatRooms>(TakeResult)->m_FriendChatRooms, (std::vector<std::string>{"15", "5", "7"}));
  replies.Add(R"({"friend_chat_rooms": null})");
  const auto none = Call<MessageGetFriendChatRooms>(TakeResult);
  EXPECT_TRUE(none->mIsSuccess);
  EXPECT_TRUE(none->m_FriendChatRooms.empty());
}

}  // namespace
