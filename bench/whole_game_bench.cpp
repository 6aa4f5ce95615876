// Frames of the game's own screens, reached by playing as a player would against a local server. The game stays in the
// world afterwards, so this file is named to link, and run, after the other benchmarks.

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "bench/frames.h"
#include "core/game.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/device/device.h"
#include "tools/drive/commands.h"
#include "tools/drive/journey.h"
#include "tools/harness/headless.h"
#include "tools/harness/local_server.h"

namespace {

namespace fs = std::filesystem;

// One game for the whole run, since its managers are singletons: each benchmark plays on from where the last stopped.
class PlayedGame {
 public:
  static PlayedGame& Get() {
    static PlayedGame game;
    return game;
  }

  // Plays bench/journeys/NAME.journey, once.
  void Reach(const std::string& name) {
    if (!reached_.insert(name).second) return;
    for (const drive::Line& line :
         drive::ReadJourney(platform::SourceFolder() / "bench/journeys" / (name + ".journey"))) {
      commands_->Run(line);
    }
  }

 private:
  PlayedGame() {
    setenv("TZ", "UTC", 1);
    harness::PrepareHeadless();
    platform::Device::SetHome(scratch_.Path() + "game");
    platform::Device::Override({.locale = "en_US",
                                .reachability = platform::Reachability::LocalNetwork,
                                .battery_percent = 100,
                                .signal_level = 4});
    commands_.emplace(drive::Commands::Surroundings{
        .start_game =
            [this] {
              Game::Configure(scratch_.Path() + "game", Server().ClientSettings().string());
              Game::Boot();
            },
        .control_server = [this](const std::string& line) { return Server().Control(line); },
        // Standard output holds the benchmarks' table alone.
        .report = &std::cerr});
  }

  harness::LocalServer& Server() {
    if (!server_) {
      server_.emplace(fs::path(scratch_.Path()) / "server",
                      std::vector<std::string>{"--seed", "1", "--now", harness::Driver::kStartTimeText});
    }
    return *server_;
  }

  platform::TemporaryFolder scratch_;
  std::optional<harness::LocalServer> server_;
  std::optional<drive::Commands> commands_;
  std::set<std::string> reached_;
};

// The home screen of a seasoned club, and the deck screen opened from it.
void Home(benchmark::State& state) {
  PlayedGame::Get().Reach("home");
  StepUntilStill(3);
  RunFrames(state);
}

void Formation(benchmark::State& state) {
  PlayedGame::Get().Reach("home");
  PlayedGame::Get().Reach("formation");
  StepUntilStill(3);
  RunFrames(state);
}

// The screens of the modes, each reached from the home screen and timed at rest.
void ModeScreen(benchmark::State& state, const char* journey) {
  PlayedGame::Get().Reach("home");
  PlayedGame::Get().Reach(journey);
  StepUntilStill(3);
  RunFrames(state);
}

void CupHub(benchmark::State& state) { ModeScreen(state, "cup"); }
void Arena(benchmark::State& state) { ModeScreen(state, "arena"); }
void UnionLobby(benchmark::State& state) { ModeScreen(state, "union"); }
void ItemShop(benchmark::State& state) { ModeScreen(state, "shop"); }
void PresentBox(benchmark::State& state) { ModeScreen(state, "present_box"); }

FRAME_BENCHMARK(Home);
FRAME_BENCHMARK(Formation);
FRAME_BENCHMARK(CupHub);
FRAME_BENCHMARK(Arena);
FRAME_BENCHMARK(UnionLobby);
FRAME_BENCHMARK(ItemShop);
FRAME_BENCHMARK(PresentBox);

}  // namespace
