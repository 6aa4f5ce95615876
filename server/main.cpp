#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/random.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "server/chat/chat_listener.h"
#include "server/framework/dispatcher.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/http.h"
#include "server/framework/identity.h"
#include "server/framework/main_loop.h"
#include "server/framework/server_clock.h"

namespace server {
namespace {

struct Options {
  std::string home;
  int port = 0;
  std::string now;
  uint64_t seed = std::random_device()();
  bool control = false;
  std::string store;
};

std::string SharedSettingsFile() { return platform::SourceFolder() / "content/settings.json"; }

// The stand-in store's address and public key, as it writes them in its home once it listens; none without a store.
platform::Json ReadStore(const std::string& store_home) {
  if (store_home.empty()) return platform::Json::Object({});
  const std::filesystem::path file = std::filesystem::path(store_home) / "store.json";
  const std::optional<platform::Json> store = platform::Json::Parse(platform::ReadFile(file));
  if (!store || !(*store)["store_url"].IsString() || !(*store)["store_public_key"].IsString())
    throw std::runtime_error(file.string() + " names no store");
  return *store;
}

// What the game is told holds no secret: the store's signing key stays with the store.
void WriteClientSettings(const Identity& identity, const platform::Json& store) {
  platform::Json settings = platform::Json::Parse(platform::ReadFile(SharedSettingsFile())).value();
  settings["api_url"] = Environment::base_url;
  settings["pinned_certificate"] = identity.authority_certificate;
  settings["request_public_key"] = identity.request_public_key;
  if (store.Has("store_url")) {
    settings["store_url"] = store["store_url"];
    settings["store_public_key"] = store["store_public_key"];
  }
  platform::WriteFile(Environment::home / "client.json", settings.Dump(2) + "\n", platform::FileAccess::OwnerOnly);
}

std::filesystem::path ChatPortFile() { return Environment::home / "chat_port"; }
std::filesystem::path ApiPortFile() { return Environment::home / "api_port"; }

// The game keeps the server's addresses from its start, so a server started again on the same home takes the ports
// that it had.
int KeptPort(const std::filesystem::path& file) {
  int port = 0;
  if (platform::FileExists(file)) platform::TryParse(platform::Trim(platform::ReadFile(file)), port);
  return port;
}

// The port asked for, or else the one that this home had, or else a free one when another program has taken it since.
std::unique_ptr<HttpListener> ListenForRequests(const Identity& identity, int asked,
                                                std::function<HttpReply(const HttpRequest&)> answer) {
  const int kept = asked == 0 ? KeptPort(ApiPortFile()) : 0;
  if (kept > 0) {
    try {
      return std::make_unique<HttpListener>(identity, kept, answer);
    } catch (const std::runtime_error&) {
    }
  }
  return std::make_unique<HttpListener>(identity, asked, std::move(answer));
}

// The end of the input ends the server, so it never outlives the journey that started it. A line acts after the chat
// frames that reached the server before it, as it would in the journey's order.
void ServeControlLines(MainLoop& loop, Dispatcher& dispatcher, ChatListener& chat, int port) {
  std::cout << "ok " << port << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    chat.Settle();
    std::cout << loop.Call([&] { return dispatcher.RunControl(line); }) << std::endl;
  }
  loop.Quit();
}

[[noreturn]] void Serve(const Options& options) {
  Environment::home = std::filesystem::absolute(options.home);
  platform::CreateFolder(Environment::home);
  // The game's table classes look for caches in the device's home, and must not find a player's.
  platform::Device::SetHome(Environment::home / "device");
  platform::Settings::Load(SharedSettingsFile());
  platform::Random::Seed(options.seed);

  Database db(Environment::home / "state.db");
  for (const Sql schema : Registry::Get().schemas) db.Script(schema);
  ServerClock::Start(db, options.now, options.control);
  const Identity identity = Identity::LoadOrCreate(Environment::home);
  const platform::Json store = ReadStore(options.store);
  Environment::store_public_key = store.Has("store_public_key") ? store["store_public_key"].AsString() : "";

  MainLoop loop;
  Dispatcher dispatcher(db, identity.request_private_key);
  const std::unique_ptr<HttpListener> requests =
      ListenForRequests(identity, options.port,
                        [&](const HttpRequest& http) { return loop.Call([&] { return dispatcher.Answer(http); }); });
  HttpListener& listener = *requests;
  platform::WriteFile(ApiPortFile(), std::to_string(listener.port()) + "\n");
  Environment::base_url = std::string("https://") + kHost + ":" + std::to_string(listener.port()) + "/";
  ChatListener chat(identity, KeptPort(ChatPortFile()), loop, db);
  platform::WriteFile(ChatPortFile(), std::to_string(chat.port()) + "\n");
  Environment::chat_url = std::string("wss://") + kHost + ":" + std::to_string(chat.port());
  OnLoadContent::Run(db);
  OnContentLoaded::Run(db);
  WriteClientSettings(identity, store);

  std::thread([&] { listener.Listen(); }).detach();
  chat.Start();
  if (options.control) std::thread([&] { ServeControlLines(loop, dispatcher, chat, listener.port()); }).detach();
  loop.Run();
  // Every request was committed as it ended, so there is nothing to save and no thread worth waiting for.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
  server::Options options;
  CLI::App app("The local stand-in for Kelo's game server. Once it listens, it writes HOME/client.json for the game.");
  app.add_option("--home", options.home, "The folder for its keys and its state")->required();
  app.add_option("--port", options.port, "The loopback port; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--now", options.now, "Start its clock at this UTC time, such as \"2030-05-01 12:00:00\"");
  app.add_option("--seed", options.seed, "The seed of its random draws");
  app.add_option("--store", options.store,
                 "The home of the stand-in store (kelo-store) that the game buys from; without it no purchase is "
                 "credited");
  app.add_flag("--control", options.control, "For journeys: take commands on standard input (\"help\" lists them)");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "kelo-server: " + std::string(error.what()) + "\n"; });
  CLI11_PARSE(app, argc, argv);

  umask(S_IRWXG | S_IRWXO);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    server::Serve(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelo-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
