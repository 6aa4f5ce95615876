/*
 * Runs the program from the command line to exit: options are parsed, then the game is configured,
 * the window opened, the game booted and the main loop run, in that order. An exception on the way
 * skips the remaining steps and sets the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/game.h"
#include "platform/app.h"
#include "platform/base/start_times.h"

int main(int argc, char** argv) {
  std::string home;
  std::string settings;
  bool start_times = false;
  CLI::App arguments("Kelo, a football club-management game.", "kelo");
  arguments.add_option("--home", home, "The folder for saves and downloads (default: the XDG data folder)")
      ->type_name("DIR");
  arguments.add_option("--settings", settings, "The server's client.json")->type_name("FILE")->required();
  arguments.add_flag("--start-times", start_times,
                     "Prints the moments of the start to the standard error, in seconds since the process began");

  try {
    arguments.parse(argc, argv);
    // The flag is known only after parsing, and the first mark follows at once.
    if (start_times) platform::StartTimes::SwitchOn();
    platform::StartTimes::Mark("main");
    Game::Configure(home, settings);
    platform::App::OpenWindow("Kelo");
    platform::StartTimes::Mark("window");
    Game::Boot();
    platform::StartTimes::Mark("boot");
    platform::App::Run();
  } catch (const CLI::Success& help) {
    // The help request arrives as an exception that also derives from std::exception, so it must
    // be caught first. A missing --settings is no Success and ends in the handler below.
    return arguments.exit(help);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kelo: %s\n", error.what());
    return EXIT_FAILURE;
  }
  // A download may still be under way, and must not meet the managers' destructors.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
