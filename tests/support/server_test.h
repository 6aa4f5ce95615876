#pragma once

#include <memory>
#include <string>
#include <utility>

#include "api/account_messages.h"
#include "platform/base/files.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/world_test.h"
#include "tools/harness/local_server.h"

// The real client classes against a real server process with the sample content, each in a fresh home.
class ServerTest : public WorldTest {
 protected:
  ServerTest();

  // Logs in and starts the session, as the title does.
  std::shared_ptr<Network::MessageLogin> LogIn();
  std::shared_ptr<Network::MessageLogin> LogInToSeasonedClub();
  // Sends any command with these parameters. Post gives the whole reply, or null after a system error.
  platform::Json Post(Network::Command command, const std::string& parameters = "{}");
  Network::StatusCode StatusOf(Network::Command command, const std::string& parameters = "{}");
  // Both: the status and the reply.
  std::pair<Network::StatusCode, platform::Json> Send(Network::Command command, const std::string& parameters = "{}");
  // The club's main deck as a match command sends its line-up: `"formation_id": ..., "user_footballer_id1": ...`, to
  // go inside the command's parameters.
  std::string MainDeckLineUp();
  // How far the club has come towards an achievement, as its list says.
  int AchievementValue(int achievement_id);

  platform::TemporaryFolder home;
  harness::LocalServer server{home.Path() + "server", {"--seed", "1", "--now", "2030-05-15 12:00:00"}};
};

// A seasoned club against the rival clubs of the sample world, which act through the ordinary handlers.
class RivalsServerTest : public ServerTest {
 protected:
  RivalsServerTest();

  // A rival acts; the answer is its status code.
  int As(const std::string& handle, const std::string& command);
  int Rival(const std::string& handle);
  // The parameters that name a rival.
  std::string With(const std::string& handle);
  // The player's club search finds the rival by its name, as the friend search shows it; a club that the player's
  // screens never showed cannot be asked to be a friend nor met in a friendly.
  void Find(const std::string& handle);
  // The parameters of founding a union of this name, as the game sends them.
  static std::string Founding(const std::string& name);
};
