#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/game.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  std::string home;
  std::string settings;
  CLI::App arguments("Kelo, a football club-management game.", "kelo");
  arguments.add_option("--home", home, "The folder for saves and downloads (default: the XDG data folder)")
      ->type_name("DIR");
  arguments.add_option("--settings", settings, "The server's client.json")->type_name("FILE")->required();

  try {
    arguments.parse(argc, argv);
    Game::Configure(home, settings);
    platform::App::OpenWindow("Kelo");
    Game::Boot();
    platform::App::Run();
  } catch (const CLI::Success& help) {
    return arguments.exit(help);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelo: %s\n", error.what());
    return EXIT_FAILURE;
  }
  // A download may still be under way, and must not meet the managers' destructors.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
