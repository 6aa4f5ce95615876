// What reaches the server: the first byte picks the form of the rest, whose first line is the path after "api/v100/".
// Raw: a "key" line, then the body as it arrives. Sealed: JSON, which is compressed and encrypted as the game does it,
// and sent with the session of a seasoned club. Sealed stream: the compressed stream itself. Download: the line is the
// whole path of a GET, as the files are fetched. Whatever arrives must be answered with a status: an error that reaches
// the log counts as a finding.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "api/command.h"
#include "api/network_define.h"
#include "core/utility.h"
#include "platform/base/compression.h"
#include "platform/base/crypto.h"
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

std::map<std::string, std::string> Seeds() {
  std::map<std::string, std::string> seeds;
  for (const auto& [path, handler] : server::Registry::Get().handlers) {
    std::string name = path;
    std::erase(name, '/');
    seeds["sealed-" + name] = "\1" + path + "\n{\"uuid\": \"fuzz-device\", \"league_id\": 1, \"id\": 1}";
  }
  seeds["raw"] = "\0login\nAAAA\nbody";
  seeds["stream"] = "\2login\n" + platform::GzipCompress("{\"common\": {}}");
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
  switch (data[0] % 4) {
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
    default:
      http = {.path = path, .device = fuzz::kDevice};
  }
  bool logged = false;
  const platform::LogListener listener(
      [&](platform::LogLevel level, std::string_view) { logged = logged || level == platform::LogLevel::Error; });
  server.Answer(http);
  if (logged) std::abort();
  return 0;
}
