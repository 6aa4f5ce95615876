/*
 * Drives chat channels by handing text frames to Socket::Receive, and ChatManager through the
 * requests it refuses. A reply finds its request by topic and ref, and refs come from one running
 * counter, so a test can work out the ref that a join will take. Timeouts depend on the clock
 * being advanced and Update being called afterwards. ChatManager reports refusals through a
 * callback, which the tests read after a Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/network_manager.h"
#include "chat/channel_socket.h"
#include "chat/chat_data.h"
#include "chat/chat_manager.h"
#include "core/game_state_manager.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/net/web_socket.h"
#include "tests/support/game_test.h"

namespace {

using ChatChannels::Channel;
using ChatChannels::Socket;
using platform::Json;

// The second function runs each action on the spot, so a frame's effects can be checked as soon as
// Receive returns.
class ChannelSocketTest : public GameTest {
 protected:
  // A socket without a connection: frames arrive through Receive only.
  Socket socket{[](const std::string&) { return std::unique_ptr<platform::WebSocket>(); },
                [](std::function<void()> action) { action(); }};

  // The ref is written as a JSON string, and handlers get only the inner "response" object. The
  // arguments go in unescaped, so they must hold no quotes.
  static std::string Reply(const std::string& topic, const std::string& ref, const std::string& status) {
    return R"({"topic":")" + topic + R"(","event":"phx_reply","ref":")" + ref + R"(","payload":{"status":")" + status +
           R"(","response":{"n":1}}})";
  }
};

TEST_F(ChannelSocketTest, RepliesFindTheirRequestsAndTimeOutAfterTenSeconds) {
  // Reading a ref uses it up. The two calls here take first and first + 1, so the join below gets
  // first + 2.
  const std::string first = Socket::NextRef();
  EXPECT_EQ(std::stoi(Socket::NextRef()), std::stoi(first) + 1);

  const auto channel = socket.MakeChannel("room:5");
  // Sending before Join throws and takes no ref, or the one worked out below would be off by one.
  EXPECT_THROW(channel->Send("get:messages", Json::Object()), std::exception);
  std::vector<std::string> heard;
  const auto join = channel->Join();
  join->Receive("ok", [&](const Json& response) { heard.push_back("ok " + response.Dump()); });
  join->Receive("timeout", [&](const Json&) { heard.push_back("timeout"); });
  const std::string ref = std::to_string(std::stoi(first) + 2);

  // Another topic's reply, and a reply to nothing pending, are dropped.
  socket.Receive(Reply("room:15", ref, "ok"));
  socket.Receive(Reply("room:5", "999", "ok"));
  // The clock counts microseconds: 9.9 s leaves the join pending, and 0.2 s more brings it to 10.1
  // s, past the limit. Nothing is heard until Update looks at the clock.
  platform::Clock::Advance(9'900'000);
  socket.Update();
  EXPECT_TRUE(heard.empty());
  platform::Clock::Advance(200'000);
  socket.Update();
  EXPECT_EQ(heard, std::vector<std::string>{"timeout"});

  // A late "ok" runs no handler, but the channel is joined.
  socket.Receive(Reply("room:5", ref, "ok"));
  EXPECT_EQ(heard.size(), 1u);
  // The server did accept the join, so the channel's state follows the late answer although the
  // request has already ended in a timeout.
  EXPECT_EQ(channel->state(), Channel::State::Joined);
  // A handler registered after its answer runs at once.
  join->Receive("timeout", [&](const Json&) { heard.push_back("late"); });
  EXPECT_EQ(heard.back(), "late");
}

TEST_F(ChannelSocketTest, EventsCountOnlyWithoutARefOrWithTheJoinsRef) {
  const auto channel = socket.MakeChannel("control:7");
  // The call takes one ref, so the join right after it takes the next.
  const std::string ref = std::to_string(std::stoi(Socket::NextRef()) + 1);
  channel->Join();
  std::vector<int> unread;
  channel->On("update:room_state", [&](const Json& payload) { unread.push_back(payload["unread"].AsInt()); });
  // The ref is inserted raw, so that the caller can pass either null or a quoted string.
  const auto event = [](const std::string& ref_text, int count) {
    return R"({"topic":"control:7","event":"update:room_state","ref":)" + ref_text + R"(,"payload":{"unread":)" +
           std::to_string(count) + "}}";
  };
  // Event 1 has no ref and event 2 has the join's, so both are heard; event 3 has a foreign ref
  // and is dropped. Text that is not JSON, and an event without a handler, must pass without a
  // throw.
  socket.Receive(event("null", 1));
  socket.Receive(event("\"" + ref + "\"", 2));
  socket.Receive(event("\"12345\"", 3));
  socket.Receive("not a frame");
  socket.Receive(R"({"topic":"control:7","event":"add:room_state","ref":null,"payload":{}})");
  EXPECT_EQ(unread, (std::vector<int>{1, 2}));
  channel->Off("update:room_state");
  socket.Receive(event("null", 4));
  EXPECT_EQ(unread.size(), 2u);
}

class ChatManagerTest : public GameTest {
 protected:
  // ChatData and the callback are shared by the whole run, so each test starts from empty data and
  // adds its own listener.
  ChatManagerTest() {
    *ChatData::Instance() = ChatData();
    ChatManager::OnCommonFailureCallback.Add([this](ChatError::Type type) { failures.push_back(type); });
  }
  // The listener captures this fixture, so it must be gone before the fixture is.
  ~ChatManagerTest() override { ChatManager::OnCommonFailureCallback.RemoveListeners(); }

  // Kept in order of arrival; the test reads them by index, so each refusal must add exactly one
  // entry.
  std::vector<ChatError::Type> failures;
};

TEST_F(ChatManagerTest, RefusesWhatItCannotDoAndRemembersTheFailure) {
  const Ref<ChatManager> chat = ChatManager::Instance();
  // No chat URL: refused first, even without a token.
  NetworkManager::mInstance()->mChatURL.clear();
  GameStateManager::mWebsocketJwt.clear();
  chat->Connect();
  Step();
  ASSERT_EQ(failures, std::vector{ChatError::Type::JOINCONTROL_INVALID_URL});

  // While a failure is pending, texts and rooms are refused until it is reset.
  chat->SendText("5", "hi");
  chat->GetLatestMsgs("5", false);
  Step();
  EXPECT_EQ(failures.at(1), ChatError::Type::SENDTEXT_ALREADY_ERROR);
  EXPECT_EQ(failures.at(2), ChatError::Type::GETLATESTMSGS_ALREADY_ERROR);

  // A room whose id holds the joined one's is another room: a text for room 5 never goes to room 15.
  chat->ResetError();
  // Set by hand, without any join, so a text for room 15 passes the room check and fails only when
  // it is to be pushed.
  ChatData::Instance()->m_JoinRoomId = "15";
  chat->SendText("5", "hi");
  Step();
  EXPECT_EQ(failures.at(3), ChatError::Type::SENDTEXT_NOTFOUND_ROOM);
  // The refusal just seen is pending again; without a reset the next text would give
  // SENDTEXT_ALREADY_ERROR.
  chat->ResetError();
  chat->SendText("15", "hi");
  Step();
  EXPECT_EQ(failures.at(4), ChatError::Type::SENDTEXT_CANNOT_PUSH);
}

}  // namespace
