// What reaches the chat server: one frame a line, from a connection of a club that has a friend and a union,
// handed to the chat's hub as its listener hands them. Whatever arrives must be answered or dropped: an error that
// reaches the log counts as a finding.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "server/chat/chat_hub.h"
#include "server/club/accounts.h"
#include "server/club/club.h"
#include "server/framework/database.h"
#include "server/framework/dispatcher.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/identity.h"
#include "server/framework/registry.h"
#include "server/framework/server_clock.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

struct ChatServer {
  ChatServer() {
    server::Environment::home = home.Path();
    platform::Random::Seed(1);
    for (const server::Sql schema : server::Registry::Get().schemas) db.Script(schema);
    server::ServerClock::Start(db, "2030-05-15 12:00:00", true);
    server::OnLoadContent::Run(db);
    server::OnContentLoaded::Run(db);
    // A club of its own, fresh: a seasoned one takes longer to make than a run may.
    server::Club::Create(db, server::Accounts::Create(db, std::string("fuzz-device")), 1);
    for (const char* line : {"as ashby ProposeFriendships user_id=@newest",
                             "as newest AcceptFriendshipProposals user_id=@ashby friend_chat_room_no=r1",
                             "union-invite brightcombe", "as newest AcceptGuildScoutProposals guild_id=1"}) {
      const std::string answer = dispatcher.RunControl(line);
      if (!answer.starts_with("ok")) {
        std::fprintf(stderr, "%s: %s\n", line, answer.c_str());
        std::abort();
      }
    }
    user_id = std::atoi(dispatcher.RunControl("club newest user_id").substr(3).c_str());
    server::Chat::Hub::Get().Attach([](int64_t, std::string text) { Touch(text); }, [](int64_t) {});
  }

  platform::TemporaryFolder home;
  server::Database db{home.Path() + "state.db"};
  server::Identity identity = server::Identity::LoadOrCreate(home.Path());
  server::Dispatcher dispatcher{db, identity.request_private_key};
  int user_id = 0;
};

ChatServer& TheServer() {
  static ChatServer* server = new ChatServer;
  return *server;
}

}  // namespace

void SetUp() { TheServer(); }

std::map<std::string, std::string> Seeds() {
  return {
      {"control", R"({"topic":"control:@","event":"phx_join","ref":"1","payload":{}})"},
      {"heartbeat", R"({"topic":"phoenix","event":"heartbeat","ref":null,"payload":{}})"},
      {"room", R"({"topic":"room:r1","event":"phx_join","ref":"2","payload":{}})"
               "\n"
               R"({"topic":"room:r1","event":"get:messages","ref":"3","payload":{"start_key":null}})"
               "\n"
               R"({"topic":"room:r1","event":"new:message","ref":"4","payload":{"event":"text","data":)"
               R"({"club_name":"A","chat_name":"B","eid":null,"text":"hello"}}})"
               "\n"
               R"({"topic":"room:r1","event":"phx_leave","ref":"5","payload":{}})"},
      {"union", R"({"topic":"room:union_room_1","event":"phx_join","ref":"6","payload":{}})"
                "\n"
                R"({"topic":"room:union_room_1","event":"new:message","ref":"7","payload":{"event":"text","data":)"
                R"({"text":"you idiot"}}})"},
  };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ChatServer& server = fuzz::TheServer();
  server::Chat::Hub& hub = server::Chat::Hub::Get();
  hub.Closed(1);
  hub.Opened(1, server.user_id);
  bool logged = false;
  const platform::LogListener listener(
      [&](platform::LogLevel level, std::string_view) { logged = logged || level == platform::LogLevel::Error; });
  std::string_view input = fuzz::Bytes(data, size);
  const std::string own = std::to_string(server.user_id);
  while (!input.empty()) {
    const size_t end = input.find('\n');
    std::string line(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    // "@" stands for the club's own user id, so that its control channel is found.
    for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + own.size())) {
      line.replace(at, 1, own);
    }
    hub.Receive(server.db, 1, line);
  }
  if (logged) std::abort();
  return 0;
}
