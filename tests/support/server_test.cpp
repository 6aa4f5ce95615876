/*
 * Drives the client's own messages against a local server. The constructor points the game at that
 * server, and LogIn opens the session under which later commands are sent. Post, StatusOf and Send
 * differ only in what they return from an AnyMessage. The rivals' fixture goes further: it logs in
 * to a seasoned club and makes other clubs act through the server's control commands.
 */
#include "tests/support/server_test.h"

#include <algorithm>

#include "api/command.h"
#include "api/network_define.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "model/team_data.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tools/harness/content.h"

using Network::Command;
using Network::StatusCode;
using platform::Json;

namespace {

// Carries any command and keeps its reply as plain JSON, so a test needs no message class for each
// command. TakeResult accepts failures too, which leaves them for the test to judge.
class AnyMessage : public Network::Message {
 public:
  AnyMessage(Command command, const std::string& parameters) : Message(command, TakeResult) {
    // Parameters that are not valid JSON throw here, before anything is sent.
    Params(Json::Parse(parameters).value());
  }

  Json reply;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode) override {
    // Copied whatever the outcome, so a refused command's reply can be read as well.
    reply = data;
    return success;
  }
};

}  // namespace

// The server is a member, so it is already constructed when this body asks for its settings. It is
// declared after `home`, whose path it uses, and so is destroyed before that folder.
ServerTest::ServerTest() {
  Game::Configure(home.Path() + "game", server.ClientSettings());
  // An empty record, so that nothing an earlier test saved takes part in the log-in.
  SaveDataManager::Data(std::make_shared<SaveData>());
  Network::NetworkDefine::Setup();
}

std::shared_ptr<Network::MessageLogin> ServerTest::LogIn() {
  auto login = Call<Network::MessageLogin>(TakeResult);
  // A failed log-in starts no session and may have no user data to read. The message is returned
  // either way, so that a test can check its status.
  if (login->mIsSuccess) {
    GameStateManager::SetUserId(login->mUserData->user_id);
    NetworkManager::mInstance()->StartSession(login->mSessionId);
  }
  return login;
}

std::shared_ptr<Network::MessageLogin> ServerTest::LogInToSeasonedClub() {
  // Comes before the log-in, so that the log-in's answer already describes the seasoned club.
  server.Control("seasoned-club");
  auto login = LogIn();
  // Throws because GoogleTest's fatal assertions work only in functions that return void, and this
  // one is also called from a constructor.
  if (!login->mIsSuccess) throw std::runtime_error("the log-in ended with " + platform::EnumName(login->mStatusCode));
  return login;
}

Json ServerTest::Post(Command command, const std::string& parameters) {
  return Call<AnyMessage>(command, parameters)->reply;
}

StatusCode ServerTest::StatusOf(Command command, const std::string& parameters) {
  return Call<AnyMessage>(command, parameters)->mStatusCode;
}

// Sends the command once for both answers. Calling Post and then StatusOf would carry it out
// twice.
std::pair<StatusCode, Json> ServerTest::Send(Command command, const std::string& parameters) {
  const auto message = Call<AnyMessage>(command, parameters);
  return {message->mStatusCode, message->reply};
}

int ServerTest::AchievementValue(int achievement_id) {
  const platform::Json reply = Post(Network::Command::GetUserAchievements);
  for (const platform::Json& entry : reply["achievement_statuses"].items())
    if (entry["achievement_id"].AsInt() == achievement_id) return entry["value"].AsInt();
  // Tells an achievement missing from the list apart from one whose value is 0.
  return -1;
}

// Logs in anew on each call, so the line-up is the one that the server holds at that moment, and
// the session is a new one.
std::string ServerTest::MainDeckLineUp() {
  const auto login = LogIn();
  const auto main =
      std::ranges::find_if(login->mTeamDataList, [](const auto& deck) { return deck->main_deck_flag == 1; });
  if (main == login->mTeamDataList.end()) throw std::runtime_error("the club has no main deck");
  const TeamData& deck = **main;
  // No braces around it, as the caller puts the text among other parameters.
  std::string lineup =
      platform::Format(R"("formation_id": {0}, "user_footballer_id_keeper": {1})", deck.formation_id, deck.goalKeeper);
  for (int slot = 0; slot < TeamDefine::FIELD_PLAYER_NUM; ++slot)
    lineup += platform::Format(R"(, "user_footballer_id{0}": {1})", slot + 1, deck.fieldPlayers[slot]);
  return lineup;
}

RivalsServerTest::RivalsServerTest() {
  harness::LoadSampleTables();
  LogInToSeasonedClub();
}

// The server answers in text, which is read as a number to compare with a status code.
int RivalsServerTest::As(const std::string& handle, const std::string& command) {
  return platform::ParseInt(server.Control("as " + handle + " " + command));
}

int RivalsServerTest::Rival(const std::string& handle) {
  return platform::ParseInt(server.Control("club " + handle + " user_id"));
}

// For a rival whose id is 42 this gives {"user_id": 42}.
std::string RivalsServerTest::With(const std::string& handle) {
  return R"({"user_id": )" + std::to_string(Rival(handle)) + "}";
}

// Searches by the club's name but recognises it by its id, so another club of the same name does
// not count as found.
void RivalsServerTest::Find(const std::string& handle) {
  const platform::Json found =
      Post(Network::Command::GetFriendCandidates, R"({"cnt": 20, "type": 3, "own_nationality": 0, "value": ")" +
                                                      server.Control("club " + handle + " club_name") + "\"}");
  bool shown = false;
  for (const platform::Json& club : found["friend_candidates"].items())
    shown = shown || club["user_id"].AsInt() == Rival(handle);
  ASSERT_TRUE(shown) << handle << " not found: " << found.Dump();
}

// Only the name varies. The two uniforms take separate items, 2 to 6 for the field players and 7
// to 11 for the keeper.
std::string RivalsServerTest::Founding(const std::string& name) {
  return R"({"guild_name": ")" + name + R"(",
      "field_guild_uniform_items": {"shirt_guild_item_id": 2, "pants_guild_item_id": 3, "socks_guild_item_id": 4,
        "shoes_guild_item_id": 5, "gloves_guild_item_id": 6},
      "keeper_guild_uniform_items": {"shirt_guild_item_id": 7, "pants_guild_item_id": 8, "socks_guild_item_id": 9,
        "shoes_guild_item_id": 10, "gloves_guild_item_id": 11},
      "nationality_id": 1, "language_id": 0, "guild_emblem_guild_item_id": 1, "guild_stance_id": 1,
      "guild_chat_room_no": "dummy_union_room_id_2030/05/15_12:00:00"})";
}
