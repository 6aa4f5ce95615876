// What reaches the server: the first byte picks the form of the rest, whose first line is the path after "api/v100/".
// Raw: a "key" line, then the body as it arrives. Sealed: JSON, which is compressed and encrypted as the game does it,
// and sent with the session of a seasoned club. Sealed stream: the compressed stream itself. Download: the line is the
// whole path of a GET, as the files are fetched. Store receipt: the line is ignored and the rest is a purchase as the
// phone's store hands it over, signed with the store's key and sent for its coins. Whatever arrives must be answered
// with a status: an error that reaches the log counts as a finding. Besides the seeds below, each request in
// tests/fuzz/requests/COMMAND.json, as the game sent it to the local server, seeds that command.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "api/command.h"
#include "api/network_define.h"
#include "core/utility.h"
#include "platform/base/compression.h"
#include "platform/base/crypto.h"
#include "platform/base/enum.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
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

using platform::Json;

constexpr char kDevice[] = "fuzz-device";
constexpr size_t kSaltSize = 16;

struct Server {
  Server() {
    server::Environment::home = home.Path();
    server::Environment::store_public_key = store_keys.public_key;
    platform::Random::Seed(1);
    for (const server::Sql schema : server::Registry::Get().schemas) db.Script(schema);
    server::ServerClock::Start(db, "2030-05-15 12:00:00", true);
    server::OnLoadContent::Run(db);
    server::OnContentLoaded::Run(db);
    const std::string made = dispatcher.RunControl("seasoned-club");
    const std::string reply = Answer(
        Sealed(Network::UrlAttributeExtensions::GetUrl(Network::Command::Login), Body(R"({"uuid": "fuzz-device"})")));
    session = Json::Parse(reply).value_or(Json())["session_id"].IsString()
                  ? Json::Parse(reply)->Find("session_id")->AsString()
                  : "";
    if (session.empty()) {
      std::fprintf(stderr, "no seasoned club (%s) or no log-in: %s\n", made.c_str(), reply.c_str());
      std::abort();
    }
  }

  std::string Body(const std::string& arguments) const {
    Json body = Json::Parse(arguments).value_or(Json::Object());
    if (!body.IsObject()) body = Json::Object();
    body["common"] = Json::Object(
        {{"token", "t" + std::to_string(++tokens)}, {"client_version", Network::NetworkDefine::CLIENT_VERSION}});
    return body.Dump();
  }

  server::HttpRequest Sealed(const std::string& path, const std::string& gzip_or_text, bool compress = true) const {
    const std::string salt(kSaltSize, 's');
    std::string key;
    std::string iv;
    Utility::GenerateKeyFromPassphrase(platform::Settings::Get("request_passphrase"), salt, 256, key, 128, iv);
    const std::string stream = compress ? platform::GzipCompress(gzip_or_text) : gzip_or_text;
    return {.is_post = true,
            .path = std::string(Network::NetworkDefine::API_PATH_V1) + path,
            .query = {{"key", sealed_salt}, {"session_id", session}},
            .device = kDevice,
            .body = platform::AesCbcEncrypt(stream, key, iv)};
  }

  std::string Answer(const server::HttpRequest& http) { return dispatcher.Answer(http).body; }

  platform::TemporaryFolder home;
  server::Database db{home.Path() + "state.db"};
  server::Identity identity = server::Identity::LoadOrCreate(home.Path());
  // The store's keys, which the store alone holds: purchases signed as the store signs them.
  platform::KeyPair store_keys = platform::GenerateRsaKeyPair();
  server::Dispatcher dispatcher{db, identity.request_private_key};
  std::string sealed_salt =
      platform::Base64Encode(platform::RsaEncrypt(std::string(kSaltSize, 's'), identity.request_public_key));
  std::string session;
  mutable int tokens = 0;
};

Server& TheServer() {
  static Server* server = new Server;
  return *server;
}

}  // namespace

void SetUp() { TheServer(); }

std::map<std::string, std::string> Seeds() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> seeds;
  for (const auto& [path, handler] : server::Registry::Get().handlers) {
    std::string name = path;
    std::erase(name, '/');
    seeds["sealed-" + name] = "\1" + path + "\n{\"uuid\": \"fuzz-device\", \"league_id\": 1, \"id\": 1}";
    // A request as the game sent it to the local server, less its common part.
    const std::string command = platform::EnumName(handler.command);
    const fs::path file = platform::SourceFolder() / "tests/fuzz/requests" / (command + ".json");
    if (const std::optional<std::string> body = platform::TryReadFile(file.string())) {
      seeds["served-" + command] = "\1" + path + "\n" + *body;
    }
  }
  // The requests of the modes with the arguments that the game sends.
  using Network::Command;
  const std::pair<Command, const char*> requests[] = {
      {Command::GuildSignUp,
       R"({"guild_name": "Kelo Stars", "guild_stance_id": 1, "guild_chat_room_no": "u1", "nationality_id": 1,)"
       R"( "language_id": 1, "guild_emblem_guild_item_id": 1, "field_guild_uniform_items": {"shirt": 2},)"
       R"( "keeper_guild_uniform_items": {"shirt": 7}})"},
      {Command::SaveGuild, R"({"guild_comment": "Hello", "guild_stance_id": 2, "sub_master1_user_id": 1})"},
      {Command::GetGuildCandidates, R"({"type": 1, "value": "North", "search_flg": 1, "cnt": 20})"},
      {Command::ProposeGuildJoins, R"({"guild_id": 1, "comment": "Let me in"})"},
      {Command::AcceptGuildJoinProposals, R"({"user_id": 1})"},
      {Command::GetGuildCupHelpers, R"({"now_play_day": 1, "limit": 20, "transaction_key": "k1"})"},
      {Command::StartGuildCupMatchServer, R"({"now_play_day": 1, "transaction_key": "k1", "user_score": 2,)"
                                          R"( "opponent_score": 1, "user_possession": 55})"},
      {Command::ChangeGuildCupMatchOpponent, R"({"now_play_day": 1, "transaction_key": "k2"})"},
      {Command::ProposeTrade, R"({"to_user_id": 1, "user_footballer_id1": 500, "user_trade_item_list":)"
                              R"( [{"trade_type": 2, "item_id": 22, "item_count": 1}]})"},
      {Command::AcceptTrade, R"({"trade_id": 1, "user_footballer_id1": 500})"},
      {Command::SendGift, R"({"to_user_id": 1, "item_id": 21, "cnt": 1})"},
      {Command::ReceiveUserBoxItem, R"({"ids": [1, 2], "receive_type": 1})"},
      {Command::SellUserBoxItem, R"({"ids": [3]})"},
      {Command::SelectArenaMatchOpponent, R"({"league_type": 1, "arena_ranking_schedules_id": 0,)"
                                          R"( "opponent_type": 1, "opponent_id": 2})"},
      {Command::SaveArenaLeagueMatch, R"({"transaction_key": "k3", "user_score": 1, "opponent_score": 0})"},
      {Command::GetCupRankUsers, R"({"cup_type": 1, "target_schedule_value": 1, "target_phase_id": 11, "page": 1})"},
      {Command::PurchaseShopItem, R"({"shop_item_id": 1, "count": 2, "payment_method": 1})"},
      {Command::CreatePayload, R"({"iap_shop_item_id": 2, "iap_shop_item_addition_ids": [1]})"},
  };
  for (const auto& [command, arguments] : requests) {
    const std::string path = Network::UrlAttributeExtensions::GetUrl(command);
    std::string name = path;
    std::erase(name, '/');
    seeds["game-" + name] = "\1" + path + "\n" + arguments;
  }
  seeds["raw"] = "\0login\nAAAA\nbody";
  seeds["stream"] = "\2login\n" + platform::GzipCompress("{\"common\": {}}");
  seeds["receipt-promo"] =
      "\4receipt\n"
      R"({"orderId":"GPA.1","packageName":"com.kelo.game","productId":"com.kelo.promo.starter","purchaseTime":1,)"
      R"("purchaseState":0,"developerPayload":"","purchaseToken":"t1"})";
  seeds["receipt-coins"] =
      "\4receipt\n"
      R"({"orderId":"GPA.2","packageName":"com.kelo.game","productId":"com.kelo.coins.330","purchaseTime":2,)"
      R"("purchaseState":0,"developerPayload":"0123456789abcdef","purchaseToken":"t2"})";
  for (const auto& [route, serve] : server::Registry::Get().routes) {
    std::string name = route;
    std::erase(name, '/');
    seeds["download-" + name] = "\3" + route + "en/1\n";
  }
  return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Server& server = fuzz::TheServer();
  const std::string_view input = fuzz::Bytes(data + 1, size - 1);
  const size_t end = input.find('\n');
  if (end == std::string_view::npos) return 0;
  const std::string path(input.substr(0, end));
  const std::string rest(input.substr(end + 1));
  server::HttpRequest http;
  switch (data[0] % 5) {
    case 0: {
      const size_t key_end = rest.find('\n');
      http = {.is_post = true,
              .path = std::string(Network::NetworkDefine::API_PATH_V1) + path,
              .query = {{"key", rest.substr(0, key_end)}},
              .device = fuzz::kDevice,
              .body = key_end == std::string::npos ? "" : rest.substr(key_end + 1)};
      break;
    }
    case 1:
      http = server.Sealed(path, server.Body(rest));
      break;
    case 2:
      http = server.Sealed(path, rest, false);
      break;
    case 3:
      http = {.path = path, .device = fuzz::kDevice};
      break;
    default: {
      platform::Json purchase = platform::Json::Object();
      purchase["signed_purchase"] = rest;
      purchase["signature"] = platform::Base64Encode(platform::RsaSign(rest, server.store_keys.private_key));
      http = server.Sealed(Network::UrlAttributeExtensions::GetUrl(Network::Command::PurchaseMoneyGoogleplay),
                           server.Body(purchase.Dump()));
    }
  }
  bool logged = false;
  const platform::LogListener listener(
      [&](platform::LogLevel level, std::string_view) { logged = logged || level == platform::LogLevel::Error; });
  server.Answer(http);
  if (logged) std::abort();
  return 0;
}
