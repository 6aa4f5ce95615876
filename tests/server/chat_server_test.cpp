#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "api/account_messages.h"
#include "api/command.h"
#include "chat/channel_frame.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/net/web_socket.h"
#include "tests/support/server_test.h"
#include "ui/dialog_manager.h"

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

  // The player befriends ashby and joins their room through a client of its own.
  void JoinPair(std::unique_ptr<HandClient>& client) {
    const auto login = LogIn();
    ASSERT_TRUE(login->mIsSuccess);
    ASSERT_NO_FATAL_FAILURE(BefriendAshby());
    client = std::make_unique<HandClient>(Url(login->mJwt));
    ASSERT_TRUE(client->Opens());
    client->Send("room:pair", "phx_join", "pair-join");
    ASSERT_EQ(StatusIn(client->ReplyTo("pair-join")), "ok");
  }

  // The player's rooms with its friends, oldest friendship first.
  std::vector<std::string> FriendRooms() {
    const Json reply = Post(Network::Command::GetFriendChatRooms);
    std::vector<std::string> rooms;
    for (const Json& room : reply["friend_chat_rooms"].items()) rooms.push_back(room.AsString());
    return rooms;
  }

  // A club joins the room and posts there, through a client of its own.
  void JoinAndSay(HandClient& client, const std::string& rid, const std::string& words) {
    client.Send("room:" + rid, "phx_join", "say-join");
    ASSERT_EQ(StatusIn(client.ReplyTo("say-join")), "ok");
    client.Send("room:" + rid, "new:message", "say",
                Json::Object({{"event", "text"}, {"data", Json::Object({{"text", words}})}}));
    ASSERT_EQ(StatusIn(client.ReplyTo("say")), "ok");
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

// A union room's lines about the club itself are not new to it: the line that tells of its joining counts for the
// other members, and only the text that a member then posts is new to the club.
TEST_F(ChatServerTest, AClubsOwnLinesAreNotCountedAsUnreadForIt) {
  ASSERT_TRUE(LogIn()->mIsSuccess);
  server.Control("union-wish newest");
  server.Control("union-invite brightcombe");
  ASSERT_EQ(server.Control("as newest AcceptGuildScoutProposals guild_id=1"), "0");
  EXPECT_EQ(server.Control("chat-unread brightcombe"), "0");
  server.Control("chat-say brightcombe Welcome!");
  EXPECT_EQ(server.Control("chat-unread brightcombe"), "1");
}

// Nor is a line that tells of what a club did to another: the leader who hands the lead over does not find "… is now
// the union's leader" new, where the lines of what others did still are.
TEST_F(ChatServerTest, TheLineOfALeadHandedOverIsNotNewToTheClubThatHandedItOver) {
  ASSERT_TRUE(LogIn()->mIsSuccess);
  server.Control("union-wish newest");
  server.Control("union-invite brightcombe");
  ASSERT_EQ(server.Control("as newest AcceptGuildScoutProposals guild_id=1"), "0");
  ASSERT_EQ(server.Control("as brightcombe SaveGuild master_user_id=@newest"), "0");
  EXPECT_EQ(server.Control("chat-unread brightcombe"), "0");
  ASSERT_EQ(server.Control("as newest SaveGuild master_user_id=@brightcombe"), "0");
  EXPECT_EQ(server.Control("chat-unread brightcombe"), "0");
  server.Control("chat-say brightcombe Thank you!");
  EXPECT_EQ(server.Control("chat-unread brightcombe"), "1");
}

// A text is dated when it is posted: the chat's frames come between the requests that bring the server's clock up to
// date, and two texts a second apart read one second.
TEST_F(ChatServerTest, TextsPostedASecondApartAreDatedASecondApart) {
  std::unique_ptr<HandClient> client;
  ASSERT_NO_FATAL_FAILURE(JoinPair(client));
  const auto say = [&](const std::string& ref) {
    client->Send("room:pair", "new:message", ref,
                 Json::Object({{"event", "text"}, {"data", Json::Object({{"text", "Hi " + ref}})}}));
    ASSERT_EQ(StatusIn(client->ReplyTo(ref)), "ok");
  };
  ASSERT_NO_FATAL_FAILURE(say("1"));
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  ASSERT_NO_FATAL_FAILURE(say("2"));
  client->Send("room:pair", "get:messages", "3", Json::Object({{"start_key", nullptr}}));
  const Json messages = client->ReplyTo("3").payload["response"]["messages"];
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_GE(messages.At(size_t{1})["created"].AsInt64() - messages.At(size_t{0})["created"].AsInt64(), 1'000'000);
}

// A club whose friendship ended keeps its joined channel, but neither reads nor writes there any more; a frame far
// larger than any text closes the connection.
TEST_F(ChatServerTest, AnEndedFriendshipAndAnOversizedFrameShutTheClubOut) {
  std::unique_ptr<HandClient> joined;
  ASSERT_NO_FATAL_FAILURE(JoinPair(joined));
  HandClient& client = *joined;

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

// A club names its friendship's room only as the game does, never with a name that the server gives out: a name the
// game would not send, or one of a union's room or another pair's room to come, is refused and the room stays as it
// was; an acceptance that carries one gets the server's own name. So no pair holds a room that others get later.
TEST_F(ChatServerTest, AFriendRoomTakesNoNameOfTheServersNorOneTheGameWouldNotSend) {
  ASSERT_NO_FATAL_FAILURE(BefriendAshby());
  ASSERT_EQ(StatusOf(Network::Command::GetGuild),
            Network::StatusCode::GUILD_NOT_BELONG);  // The rivals' unions, 1 to 3.
  const int elm = Rival("elm"), rosenfeld = Rival("rosenfeld");
  const std::string next_union = "union_room_4";
  const std::string strangers =
      "friends_" + std::to_string(std::min(elm, rosenfeld)) + "_" + std::to_string(std::max(elm, rosenfeld));
  const std::string game = "dummy_friend_room_id_2030/05/15_12:01:35";
  for (const std::string& name :
       {std::string(100'000, 'a'), game + "0", std::string("room 1"), std::string("room-1"), std::string(R"(r\u00e9)"),
        std::string(R"(r\n)"), std::string(""), next_union, std::string("union_room_1"), strangers}) {
    EXPECT_EQ(StatusOf(Network::Command::SaveFriendChat, R"({"friend_chat_room_no": ")" + name + R"(", "user_id": )" +
                                                             std::to_string(Rival("ashby")) + "}"),
              Network::StatusCode::INVALID_REQUEST_PARAMETER)
        << name.substr(0, 40);
    DialogManager::GetInstance()->AllClose();  // The standard dialog of a malformed request.
    EXPECT_TRUE(FriendRooms() == std::vector<std::string>{"pair"}) << name.substr(0, 40);
  }

  // The union founded next and the pair that befriends next get their rooms, which the player cannot join.
  ASSERT_EQ(As("harwick",
               "GuildSignUp guild_name=Harwick field_guild_uniform_items={\"shirt_guild_item_id\":2,"
               "\"pants_guild_item_id\":3,\"socks_guild_item_id\":4,\"shoes_guild_item_id\":5,"
               "\"gloves_guild_item_id\":6} keeper_guild_uniform_items={\"shirt_guild_item_id\":7,"
               "\"pants_guild_item_id\":8,\"socks_guild_item_id\":9,\"shoes_guild_item_id\":10,"
               "\"gloves_guild_item_id\":11} nationality_id=1 language_id=0 guild_emblem_guild_item_id=1 "
               "guild_stance_id=1 guild_chat_room_no=dummy"),
            0);
  ASSERT_EQ(server.Control("club harwick guild_chat_room_no"), next_union);
  ASSERT_EQ(As("elm", "ProposeFriendships user_id=@rosenfeld"), 0);
  ASSERT_EQ(As("rosenfeld", "AcceptFriendshipProposals user_id=@elm"), 0);
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  int ref = 0;
  for (const std::string& rid : {next_union, strangers}) {
    client.Send("room:" + rid, "phx_join", std::to_string(++ref));
    const ChannelFrame join = client.ReplyTo(std::to_string(ref));
    EXPECT_EQ(StatusIn(join), "error") << rid;
    EXPECT_EQ(CodeOf(join), 15) << rid;
  }

  // The game's own name is taken; an acceptance with a name that cannot be taken gets the server's name for the pair.
  EXPECT_EQ(StatusOf(Network::Command::SaveFriendChat, R"({"friend_chat_room_no": ")" + game + R"(", "user_id": )" +
                                                           std::to_string(Rival("ashby")) + "}"),
            Network::StatusCode::SUCCESS);
  EXPECT_EQ(FriendRooms(), std::vector<std::string>{game});
  const int me = std::stoi(server.Control("club newest user_id")), torrelinda = Rival("torrelinda");
  ASSERT_EQ(As("torrelinda", "ProposeFriendships user_id=@newest"), 0);
  ASSERT_EQ(StatusOf(Network::Command::AcceptFriendshipProposals,
                     R"({"friend_chat_room_no": "union_room_5", "user_id": )" + std::to_string(torrelinda) + "}"),
            Network::StatusCode::SUCCESS);
  EXPECT_EQ(FriendRooms(), (std::vector<std::string>{game, "friends_" + std::to_string(std::min(me, torrelinda)) + "_" +
                                                               std::to_string(std::max(me, torrelinda))}));
}

// A union whose last member leaves ends with its room and messages; the next union founded has an id and a room of
// its own, and reads nothing of the old one.
TEST_F(ChatServerTest, AnEndedUnionsMessagesReachNoLaterUnion) {
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  HandClient client(Url(login->mJwt));
  ASSERT_TRUE(client.Opens());
  const Json first = Post(Network::Command::GuildSignUp, Founding("First Union"));
  ASSERT_EQ(first["result_code"].AsInt(), 0);
  const std::string old_room = first["common"]["user"]["guild_chat_room_no"].AsString();
  ASSERT_NO_FATAL_FAILURE(JoinAndSay(client, old_room, "our secret plans"));
  ASSERT_EQ(StatusOf(Network::Command::CancelGuildUsers), Network::StatusCode::SUCCESS);

  const Json second = Post(Network::Command::GuildSignUp, Founding("Second Union"));
  ASSERT_EQ(second["result_code"].AsInt(), 0);
  EXPECT_NE(second["common"]["user"]["guild_id"].AsInt(), first["common"]["user"]["guild_id"].AsInt());
  const std::string room = second["common"]["user"]["guild_chat_room_no"].AsString();
  EXPECT_NE(room, old_room);
  client.Send("room:" + room, "phx_join", "1");
  ASSERT_EQ(StatusIn(client.ReplyTo("1")), "ok");
  client.Send("room:" + room, "get:messages", "2", Json::Object({{"start_key", nullptr}}));
  const Json messages = client.ReplyTo("2").payload["response"]["messages"];
  for (const Json& message : messages.items()) EXPECT_NE(message["body"]["event"].AsString(), "TEXT");
  // The old room is gone: no one joins it.
  client.Send("room:" + old_room, "phx_join", "3");
  EXPECT_EQ(CodeOf(client.ReplyTo("3")), 8);
}

// A home kept from before an ended union took its messages with it: there an ended union left them under its room's
// name and no record of its id. The union founded next in that home reads none of them.
TEST_F(ChatServerTest, AnEndedUnionOfAnOlderHomeLeavesNoMessagesToTheNextUnion) {
  const auto in_store = [&](const char* sql) {
    server.Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((home.Path() + "server/state.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    server.Start();
  };
  const auto founded = [&](const std::string& name) {
    const auto login = LogIn();
    EXPECT_TRUE(login->mIsSuccess);
    const Json reply = Post(Network::Command::GuildSignUp, Founding(name));
    EXPECT_EQ(reply["result_code"].AsInt(), 0);
    return std::make_pair(login->mJwt, reply["common"]["user"]["guild_chat_room_no"].AsString());
  };
  const auto [token, old_room] = founded("First Union");
  {
    HandClient client(Url(token));
    ASSERT_TRUE(client.Opens());
    ASSERT_NO_FATAL_FAILURE(JoinAndSay(client, old_room, "our secret plans"));
  }
  ASSERT_NO_FATAL_FAILURE(in_store("CREATE TABLE kept AS SELECT * FROM chat_messages"));
  ASSERT_TRUE(LogIn()->mIsSuccess);
  ASSERT_EQ(StatusOf(Network::Command::CancelGuildUsers), Network::StatusCode::SUCCESS);
  ASSERT_NO_FATAL_FAILURE(
      in_store("INSERT INTO chat_messages (rid, uid, created, body) SELECT rid, uid, created, body FROM kept; DROP "
               "TABLE kept; DELETE FROM guild_last_id"));

  const auto [second_token, room] = founded("Second Union");
  HandClient client(Url(second_token));
  ASSERT_TRUE(client.Opens());
  client.Send("room:" + room, "phx_join", "1");
  ASSERT_EQ(StatusIn(client.ReplyTo("1")), "ok");
  client.Send("room:" + room, "get:messages", "2", Json::Object({{"start_key", nullptr}}));
  const Json messages = client.ReplyTo("2").payload["response"]["messages"];
  for (const Json& message : messages.items()) EXPECT_NE(message["body"]["event"].AsString(), "TEXT");
}

// A frame that holds a lone surrogate escape is no JSON the reader takes, yet it names its request: the listener
// refuses it as a text that is not valid (99), and a text with a whole surrogate pair is taken.
TEST_F(ChatServerTest, AFrameWithALoneSurrogateIsAnsweredWithARefusal) {
  std::unique_ptr<HandClient> joined;
  ASSERT_NO_FATAL_FAILURE(JoinPair(joined));
  HandClient& client = *joined;
  const auto post = [](const std::string& ref, const std::string& text) {
    return R"({"topic":"room:pair","event":"new:message","ref":")" + ref +
           R"(","payload":{"event":"text","data":{"text":")" + text + R"("}}})";
  };
  int ref = 10;
  for (const std::string& text :
       {R"(\ud800)", R"(\udfff)", R"(a\ud800b)", R"(\ud800\u0041)", R"(\udc00\ud800)", R"(\\\ud800)"}) {
    client.SendRaw(post(std::to_string(++ref), text));
    const ChannelFrame reply = client.ReplyTo(std::to_string(ref));
    EXPECT_EQ(StatusIn(reply), "error") << text;
    EXPECT_EQ(CodeOf(reply), 99) << text;
  }
  client.SendRaw(R"({"topic":"room:\ud800","event":"phx_join","ref":"20","payload":{}})");
  EXPECT_EQ(CodeOf(client.ReplyTo("20")), 99);
  client.SendRaw(post("21", R"(\ud83d\ude00 \\ud800)"));
  EXPECT_EQ(StatusIn(client.ReplyTo("21")), "ok");
}

}  // namespace
