#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "api/account_messages.h"
#include "chat/channel_frame.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/net/web_socket.h"
#include "tests/support/server_test.h"

namespace {

using platform::Json;

// A client of the chat's listener written by hand, frame by frame, as another program would be.
class HandClient {
 public:
  explicit HandClient(const std::string& url) : socket_(url) {
    socket_.certificate_check = [](const std::string&, const std::vector<platform::Certificate>&) { return true; };
    socket_.on_open = [this] { Note([this] { opened_ = true; }); };
    socket_.on_message = [this](const std::string& text) { Note([&] { inbox_.push_back(text); }); };
    socket_.on_close = [this](uint16_t, const std::string&) { Note([this] { closed_ = true; }); };
    socket_.Connect();
  }

  // True once it opened; false when the listener refused it.
  bool Opens() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(20), [this] { return opened_ || closed_; });
    return opened_;
  }

  // True once the listener closed it.
  bool Closes() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return closed_; });
  }

  void SendRaw(const std::string& text) { socket_.Send(text); }

  void Send(const std::string& topic, const std::string& event, const std::string& ref, Json payload = Json::Object()) {
    socket_.Send(ChannelFrame{topic, event, ref, std::move(payload)}.Encode());
  }

  // The first pushed frame with this event.
  ChannelFrame Pushed(const std::string& event) {
    std::unique_lock lock(mutex_);
    for (;;) {
      for (const std::string& text : inbox_) {
        const auto frame = ChannelFrame::Decode(text);
        if (frame && frame->event == event) return *frame;
      }
      if (!changed_.wait_for(lock, std::chrono::seconds(20), [&] { return closed_ || inbox_.size() != seen_; }))
        throw std::runtime_error("no " + event);
      if (closed_) throw std::runtime_error("closed before " + event);
      seen_ = inbox_.size();
    }
  }

  // The reply to the request with this ref.
  ChannelFrame ReplyTo(const std::string& ref) {
    std::unique_lock lock(mutex_);
    for (;;) {
      for (const std::string& text : inbox_) {
        const auto frame = ChannelFrame::Decode(text);
        if (frame && frame->event == "phx_reply" && frame->ref == ref) return *frame;
      }
      if (!changed_.wait_for(lock, std::chrono::seconds(20), [&] { return closed_ || inbox_.size() != seen_; }))
        throw std::runtime_error("no reply to " + ref);
      if (closed_) throw std::runtime_error("closed before the reply to " + ref);
      seen_ = inbox_.size();
    }
  }

 private:
  template <class Change>
  void Note(Change change) {
    const std::lock_guard lock(mutex_);
    change();
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> inbox_;
  size_t seen_ = 0;
  bool opened_ = false, closed_ = false;
  platform::WebSocket socket_;
};

class ChatServerTest : public RivalsServerTest {
 protected:
  std::string Url(const std::string& token) {
    const std::string port = platform::Trim(platform::ReadFile(home.Path() + "server/chat_port"));
    return "wss://127.0.0.1:" + port + "/websocket?vsn=1.0.0&token=" + token;
  }

  // The rival ashby proposes and the newest club accepts, with "pair" as their room.
  void BefriendAshby() {
    ASSERT_EQ(As("ashby", "ProposeFriendships user_id=@newest"), 0);
    ASSERT_EQ(StatusOf(Network::Command::AcceptFriendshipProposals,
                       R"({"friend_chat_room_no": "pair", "user_id": )" + std::to_string(Rival("ashby")) + "}"),
              Network::StatusCode::SUCCESS);
  }

  static std::string StatusIn(const ChannelFrame& reply) { return reply.payload["status"].AsString(); }
  static int CodeOf(const ChannelFrame& reply) { return reply.payload["response"]["code"].AsInt(); }
};

TEST_F(ChatServerTest, RefusesWhatTheTokenAndTheRoomsDoNotAllow) {
  EXPECT_FALSE(HandClient(Url("0123456789abcdef")).Opens());
  EXPECT_FALSE(HandClient(Url("")).Opens());

  // Two rivals share a room that the player is not in.
  ASSERT_EQ(As("ashby", "ProposeFriendships user_id=@harwick"), 0);
  ASSERT_EQ(As("harwick", "AcceptFriendshipProposals user_id=@ashby friend_chat_room_no=rivals"), 0);
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  const std::string me = server.Control("club newest user_id");

  client.Send("control:" + server.Control("club ashby user_id"), "phx_join", "1");
  const ChannelFrame other = client.ReplyTo("1");
  EXPECT_EQ(StatusIn(other), "error");
  EXPECT_EQ(CodeOf(other), 0);

  client.Send("room:rivals", "phx_join", "2");
  const ChannelFrame foreign = client.ReplyTo("2");
  EXPECT_EQ(StatusIn(foreign), "error");
  EXPECT_EQ(CodeOf(foreign), 15);

  // A room that was never joined takes no requests.
  client.Send("room:rivals", "get:messages", "3");
  EXPECT_EQ(StatusIn(client.ReplyTo("3")), "error");

  client.Send("control:" + me, "phx_join", "4");
  const ChannelFrame own = client.ReplyTo("4");
  EXPECT_EQ(StatusIn(own), "ok");
  EXPECT_TRUE(own.payload["response"]["room_states"].IsArray());
}

TEST_F(ChatServerTest, TextsAreCheckedStoredAndCountedForWhoeverIsElsewhere) {
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  const std::string me = server.Control("club newest user_id");
  client.Send("control:" + me, "phx_join", "1");
  ASSERT_EQ(StatusIn(client.ReplyTo("1")), "ok");

  // A new friendship's room is announced to the club at once.
  ASSERT_NO_FATAL_FAILURE(BefriendAshby());
  const ChannelFrame added = client.Pushed("add:room_state");
  EXPECT_EQ(added.payload["rid"].AsString(), "pair");
  EXPECT_EQ(added.payload["target"]["id"].AsInt(), Rival("ashby"));
  EXPECT_EQ(added.payload["target"]["type"].AsString(), "direct");

  // Outside the room, the rival's text counts as unread.
  server.Control("chat-say ashby Are you there?");
  const ChannelFrame update = client.Pushed("update:room_state");
  EXPECT_EQ(update.payload["rid"].AsString(), "pair");
  EXPECT_EQ(update.payload["unread"].AsInt(), 1);

  client.Send("room:pair", "phx_join", "2");
  ASSERT_EQ(StatusIn(client.ReplyTo("2")), "ok");
  const auto text = [](const std::string& words) {
    return Json::Object(
        {{"event", "text"},
         {"data",
          Json::Object({{"club_name", "Someone Else"}, {"chat_name", "X"}, {"eid", nullptr}, {"text", words}})}});
  };
  struct Refused {
    std::string text;
    int code;
  };
  int ref = 10;
  for (const Refused& refused : {Refused{std::string(201, 'a'), 17}, Refused{"you idiot", 18}, Refused{"", 99}}) {
    client.Send("room:pair", "new:message", std::to_string(++ref), text(refused.text));
    const ChannelFrame reply = client.ReplyTo(std::to_string(ref));
    EXPECT_EQ(StatusIn(reply), "error") << refused.code;
    EXPECT_EQ(CodeOf(reply), refused.code);
    EXPECT_TRUE(reply.payload["response"]["reason"].IsString());
  }

  // The text is the club's own, whatever names the frame claims; the room's log holds both, and reading it clears the
  // club's unread count.
  client.Send("room:pair", "new:message", "20", text(std::string(200, 'b')));
  EXPECT_EQ(StatusIn(client.ReplyTo("20")), "ok");
  const ChannelFrame echo = client.Pushed("new:message");
  EXPECT_EQ(echo.payload["uid"].AsInt(), std::stoi(me));
  EXPECT_EQ(echo.payload["body"]["event"].AsString(), "TEXT");
  EXPECT_EQ(echo.payload["body"]["payload"]["club_name"].AsString(), server.Control("club newest club_name"));
  EXPECT_TRUE(echo.payload["body"]["payload"]["eid"].IsInt());
  client.Send("room:pair", "get:messages", "21", Json::Object({{"start_key", nullptr}}));
  const Json messages = client.ReplyTo("21").payload["response"]["messages"];
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.At(size_t{0})["body"]["payload"]["text"].AsString(), "Are you there?");
  EXPECT_LT(messages.At(size_t{0})["created"].AsInt64(), messages.At(size_t{1})["created"].AsInt64());
  EXPECT_EQ(server.Control("chat-unread ashby"), "0");
}

// A club whose friendship ended keeps its joined channel, but neither reads nor writes there any more; a frame far
// larger than any text closes the connection.
TEST_F(ChatServerTest, AnEndedFriendshipAndAnOversizedFrameShutTheClubOut) {
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  ASSERT_NO_FATAL_FAILURE(BefriendAshby());
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  client.Send("room:pair", "phx_join", "1");
  ASSERT_EQ(StatusIn(client.ReplyTo("1")), "ok");

  ASSERT_EQ(As("ashby", "CancelFriendships user_id=@newest"), 0);
  const Json text = Json::Object(
      {{"event", "text"},
       {"data", Json::Object({{"club_name", "A"}, {"chat_name", "A"}, {"eid", nullptr}, {"text", "still here?"}})}});
  client.Send("room:pair", "new:message", "2", text);
  const ChannelFrame post = client.ReplyTo("2");
  EXPECT_EQ(StatusIn(post), "error");
  EXPECT_EQ(CodeOf(post), 15);
  client.Send("room:pair", "get:messages", "3", Json::Object({{"start_key", nullptr}}));
  EXPECT_EQ(StatusIn(client.ReplyTo("3")), "error");

  client.SendRaw(R"({"topic":"phoenix","event":"heartbeat","ref":null,"payload":{"pad":")" +
                 std::string(200 * 1024, 'x') + R"("}})");
  EXPECT_TRUE(client.Closes());
}

// A server frozen while the club leaves its room and a rival then writes there, as when it stops for a moment: once it
// runs again, the journey's line that sent the text acts after the leave that came before it, so the text counts as
// unread and the header's badge can tell of it.
TEST_F(ChatServerTest, AControlLineActsAfterTheFramesThatReachedTheServerBeforeIt) {
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  ASSERT_NO_FATAL_FAILURE(BefriendAshby());
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  client.Send("control:" + server.Control("club newest user_id"), "phx_join", "1");
  ASSERT_EQ(StatusIn(client.ReplyTo("1")), "ok");
  client.Send("room:pair", "phx_join", "2");
  ASSERT_EQ(StatusIn(client.ReplyTo("2")), "ok");

  ASSERT_EQ(kill(server.pid(), SIGSTOP), 0);
  client.Send("room:pair", "phx_leave", "3");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string said;
  std::thread say([&] {
    try {
      said = server.Control("chat-say ashby Are you there?");
    } catch (const std::exception& error) {
      said = error.what();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_EQ(kill(server.pid(), SIGCONT), 0);
  say.join();
  EXPECT_EQ(said, "pair");
  EXPECT_EQ(server.Control("chat-unread ashby"), "1");
  EXPECT_EQ(client.Pushed("update:room_state").payload["unread"].AsInt(), 1);
}

}  // namespace
