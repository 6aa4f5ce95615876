// kelo-drive plays a journey. This process keeps the home and the server; the game runs in a child process, a new one
// after each `restart`, so that nothing but its files survives.

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "api/message.h"
#include "core/game.h"
#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/base/resources.h"
#include "platform/device/device.h"
#include "platform/net/web_socket.h"
#include "platform/render/compositor.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "tools/drive/channel.h"
#include "tools/drive/commands.h"
#include "tools/harness/headless.h"
#include "tools/harness/local_server.h"
#include "tools/harness/screen_query.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using platform::Clock;

// The first byte of a message between the two processes.
constexpr char kStartServer = 'S', kControlServer = 'C', kHandOver = 'H', kDone = '+', kFailed = '-';

// What one run of the game leaves to the next.
struct HandOver {
  int64_t unix_microseconds = harness::Driver::kStartTime * 1'000'000;
  int width = platform::Screen::kReferenceWidth;
  int height = platform::Screen::kReferenceHeight;
  // When the game closed itself during a monkey: the number of that line in the run, and the actions left.
  int closed_at_line = -1;
  int monkey_actions_left = 0;
  // The tokens of the last requests, each ended by a zero. The game's clock runs as fast as the machine plays, the
  // server's as the wall's, and each reply sets the game's back to the server's: a run that followed another in the
  // same second of the server would stamp its requests with the same instants, and the server would answer them with
  // the replies of the run before, as to a resend (a page of notices read before a notice was).
  static constexpr size_t kTokens = 64, kTokenSize = 32;
  std::array<std::array<char, kTokenSize>, kTokens> tokens{};

  void KeepTokens(const std::vector<std::string>& recent) {
    const size_t count = std::min(recent.size(), kTokens);
    for (size_t i = 0; i < count; ++i) {
      const std::string& token = recent[recent.size() - count + i];
      std::copy_n(token.begin(), std::min(token.size(), kTokenSize - 1), tokens[i].begin());
    }
  }
  std::vector<std::string> Tokens() const {
    std::vector<std::string> kept;
    for (const std::array<char, kTokenSize>& token : tokens) {
      if (token[0] != 0) kept.emplace_back(token.data());
    }
    return kept;
  }
};

struct Run {
  std::string name;
  fs::path home;
  uint64_t seed = 1;
  HandOver hand_over;
  // Times that the game closed itself during a monkey.
  int closings = 0;
  // Prints the slowest frames of each run of the game.
  bool report_frames = false;
  // When above 0, prints every frame slower than this many milliseconds, as it comes.
  double frames_over_ms = 0;
  // When given, the list of kinds of drawing that each run adds those it drew to.
  fs::path kinds_file;
  // Prints each text that stays cut on the screen for a second, once, with where the journey was.
  bool report_cuts = false;
  // When given, where each tap is kept, as the screen just before it and its place (taps.txt), for a window to play.
  fs::path taps_folder;
};

// Adds the kinds of drawing that this run drew to those of the list, after them.
void AddDrawnKinds(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const std::string& line : platform::Compositor::DrawnKinds()) {
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  platform::WriteFile(file, text);
}

// The game's process

// A control line acts after what the game sent before it: the chat frames that the game has handed to its sockets go
// out first, and the server takes in what has reached it before it reads the line.
void AwaitUnwrittenFrames() {
  constexpr auto kLongest = std::chrono::seconds(15);
  const auto until = std::chrono::steady_clock::now() + kLongest;
  while (platform::WebSocket::Unwritten() > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

std::string Ask(const Channel& keeper, const std::string& request) {
  keeper.Send(request);
  const std::string answer = keeper.Receive().value_or(kFailed + std::string("the server's keeper is gone"));
  if (answer[0] != kDone) throw harness::DriverError(answer.substr(1));
  return answer.substr(1);
}

void ReportFailure(const Run& run, const Line& line, const std::exception& error, harness::Driver& driver) {
  const fs::path picture = platform::SourceFolder() / "build/shots" / (run.name + "-failure.png");
  platform::Guard("describing the screen", [&] {
    std::cerr << harness::DescribeScreen();
    driver.Shot(picture);
    std::cerr << "picture: " << fs::canonical(picture).string() << "\n";
  });
  std::cerr << line.place << ": " << line.source << "\nFAILED: " << error.what() << std::endl;
}

bool Play(const Run& run, std::span<const Line> lines, const Channel& keeper) {
  const auto started = std::chrono::steady_clock::now();
  harness::PrepareHeadless();
  Clock::UseVirtualTime(run.hand_over.unix_microseconds);
  platform::Random::Seed(run.seed);
  platform::Screen::SetSize(run.hand_over.width, run.hand_over.height);
  platform::Device::SetHome(run.home / "game");
  platform::Device::Override({.locale = "en_US",
                              .reachability = platform::Reachability::LocalNetwork,
                              .battery_percent = 100,
                              .signal_level = 4});
  const auto start_game = [&] {
    Game::Configure(run.home / "game", Ask(keeper, {kStartServer}));
    Network::Message::TakeOverTokens(run.hand_over.Tokens());
    Game::Boot();
  };
  const auto control_server = [&](const std::string& line) {
    AwaitUnwrittenFrames();
    return Ask(keeper, kControlServer + line);
  };
  constexpr uint64_t kMonkeysInOneRun = 100;
  Commands commands({start_game, control_server, run.seed, run.closings * kMonkeysInOneRun});
  commands.driver().keep_frames_over_seconds = run.frames_over_ms / 1000;
  commands.driver().draws_every_frame = run.report_frames || run.frames_over_ms > 0;
  if (run.report_cuts) {
    // Looked at four times a second: a text counts once it has been cut at five looks in a row, so that one that
    // only slides through a list's edge does not.
    constexpr int kFramesBetweenLooks = 15, kLooks = 5;
    auto looks = std::make_shared<std::map<std::string, int>>();
    auto told = std::make_shared<std::set<std::string>>();
    auto frames = std::make_shared<int64_t>(0);
    commands.driver().after_frame = [&commands, inner = commands.driver().after_frame, looks, told, frames] {
      inner();
      if (++*frames % kFramesBetweenLooks != 0) return;
      std::map<std::string, int> now;
      for (const std::string& cut : harness::CutTexts()) {
        const int seen = now[cut] = (looks->contains(cut) ? looks->at(cut) : 0) + 1;
        if (seen == kLooks && told->insert(cut).second)
          std::cout << "cut: " << cut << " (at " << commands.driver().doing << ")" << std::endl;
      }
      *looks = std::move(now);
    };
  }
  if (!run.taps_folder.empty()) {
    fs::create_directories(run.taps_folder);
    commands.driver().before_tap = [&run, &commands](Vec2 position, platform::Rect aimed) {
      // A restart plays in a new process, which goes on counting from those kept.
      std::ifstream list(run.taps_folder / "taps.txt");
      const auto kept = std::count(std::istreambuf_iterator<char>(list), std::istreambuf_iterator<char>(), '\n');
      const std::string name = fmt::format("tap-{:04d}.png", kept);
      platform::App::SaveCapture(run.taps_folder / name);
      std::ofstream(run.taps_folder / "taps.txt", std::ios::app) << fmt::format(
          "{} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {}\n", name, position.x,
          platform::Screen::Height() - position.y, aimed.x, platform::Screen::Height() - aimed.y - aimed.height,
          aimed.width, aimed.height, commands.driver().doing);
    };
  }
  size_t frames_over_told = 0;
  const auto tell_frames_over = [&] {
    const auto& over = commands.driver().frames_over();
    for (; frames_over_told < over.size(); ++frames_over_told) {
      const harness::Driver::SlowFrame& frame = over[frames_over_told];
      std::cout
          << fmt::format(
                 "frame over {:.0f} ms: {:.1f} ms busy, {:.1f} ms on the wall ({:.1f} ms waiting for a processor), "
                 "in {} at {}",
                 run.frames_over_ms, frame.cpu_seconds * 1000, frame.seconds * 1000, frame.queued_seconds * 1000,
                 frame.scenes, frame.doing)
          << std::endl;
    }
  };
  HandOver left;
  for (const Line& line : lines) {
    try {
      commands.driver().doing = line.place + ": " + line.source;
      commands.Run(line);
      tell_frames_over();
      if (commands.monkey_actions_left() > 0) {
        left.closed_at_line = static_cast<int>(&line - lines.data());
        left.monkey_actions_left = commands.monkey_actions_left();
        break;
      }
      if (&line == &lines.back()) commands.Finish();
    } catch (const std::exception& error) {
      tell_frames_over();
      ReportFailure(run, line, error, commands.driver());
      return false;
    }
  }
  if (run.report_frames) {
    for (const harness::Driver::SlowFrame& frame : commands.driver().slowest_frames()) {
      std::cout << fmt::format("slow frame: {:.1f} ms ({:.1f} ms busy, {:.1f} ms waiting for a processor) in {} at {}",
                               frame.seconds * 1000, frame.cpu_seconds * 1000, frame.queued_seconds * 1000,
                               frame.scenes, frame.doing)
                << std::endl;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << fmt::format("this run of the game: {:.2f} s on the wall, up to {}", took.count(), lines.back().place)
              << std::endl;
  }
  if (!run.kinds_file.empty()) AddDrawnKinds(run.kinds_file);
  // A restart kills the game once it is idle, with the files that it handed over to be written on the disk. A kill a
  // moment earlier loses the last of them and leaves the one before it whole.
  platform::FileWriter::Shared().Finish();
  left.unix_microseconds = Clock::UnixMicroseconds();
  left.KeepTokens(Network::Message::RecentTokens());
  left.width = platform::Screen::Width();
  left.height = platform::Screen::Height();
  Ask(keeper, kHandOver + std::string(reinterpret_cast<const char*>(&left), sizeof left));
  return true;
}

// The process that outlives the game's

class Keeper {
 public:
  explicit Keeper(Run run) : run_(std::move(run)) {}

  // The hand-over of the last run, when the game closed itself during a monkey.
  std::optional<HandOver> TakeClosing() {
    if (run_.hand_over.closed_at_line < 0) return std::nullopt;
    ++run_.closings;
    const HandOver closed = run_.hand_over;
    run_.hand_over.closed_at_line = -1;
    return closed;
  }

  bool PlayInChild(std::span<const Line> lines) {
    auto [mine, childs] = Channel::OpenPair();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the game's process");
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      mine.Close();
      bool passed = false;
      platform::Guard("starting the journey", [&] { passed = Play(run_, lines, childs); });
      std::fflush(nullptr);
      // As when a phone kills the game: nothing is shut down in good order.
      std::_Exit(passed ? 0 : 1);
    }
    childs.Close();
    while (const std::optional<std::string> request = mine.Receive()) mine.Send(Answer(*request));
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (run_.report_frames)
      std::cout << fmt::format("this run's peak memory: {} MB", usage.ru_maxrss / 1024) << std::endl;
    if (WIFSIGNALED(status)) std::cerr << "FAILED: the game crashed: " << strsignal(WTERMSIG(status)) << std::endl;
    return status == 0;
  }

 private:
  std::string Answer(const std::string& request) {
    try {
      if (request[0] == kStartServer) return kDone + Server().ClientSettings().string();
      if (request[0] == kControlServer) return kDone + Server().Control(request.substr(1));
      std::memcpy(&run_.hand_over, request.data() + 1, sizeof run_.hand_over);
      return {kDone};
    } catch (const std::exception& error) {
      return kFailed + std::string(error.what());
    }
  }

  harness::LocalServer& Server() {
    if (!server_) {
      server_.emplace(run_.home / "server", std::vector<std::string>{"--seed", std::to_string(run_.seed), "--now",
                                                                     harness::Driver::kStartTimeText});
    }
    return *server_;
  }

  Run run_;
  std::optional<harness::LocalServer> server_;
};

bool PlayJourney(const fs::path& file, const std::string& home, uint64_t seed, bool report_frames,
                 double frames_over_ms, const std::string& kinds_file, bool report_cuts,
                 const std::string& taps_folder) {
  const std::vector<Line> lines = ReadJourney(file);
  std::ranges::for_each(lines, &Commands::Check);
  // Pictures must not depend on where the machine stands.
  setenv("TZ", "UTC", 1);
  const platform::TemporaryFolder scratch;
  Keeper keeper({.name = file == "-" ? "journey" : file.stem().string(),
                 .home = fs::absolute(home.empty() ? scratch.Path() : home),
                 .seed = seed,
                 .report_frames = report_frames,
                 .frames_over_ms = frames_over_ms,
                 .kinds_file = kinds_file.empty() ? fs::path() : fs::absolute(kinds_file),
                 .report_cuts = report_cuts,
                 .taps_folder = taps_folder.empty() ? fs::path() : fs::absolute(taps_folder)});
  // "answer always" lines, which each later run of the game takes up before its own lines.
  std::vector<Line> kept_answers;
  for (auto start = lines.begin();;) {
    const auto end = std::ranges::find(start, lines.end(), "restart", &Line::verb);
    std::vector<Line> run = kept_answers;
    run.insert(run.end(), start, end);
    std::ranges::copy_if(start, end, std::back_inserter(kept_answers), [](const Line& line) {
      return line.verb() == "answer" && line.words.size() > 1 && !line.words[1].quoted &&
             line.words[1].text == "always";
    });
    while (true) {
      if (!keeper.PlayInChild(run)) return false;
      const std::optional<HandOver> closed = keeper.TakeClosing();
      if (!closed) break;
      // The player opens the game again, and the monkey goes on from its first frame.
      const Line& monkey = run[closed->closed_at_line];
      std::cout << monkey.place << ": the game closed itself; started again for the " << closed->monkey_actions_left
                << " actions left" << std::endl;
      std::vector<Line> again = {
          {monkey.place, monkey.source, {{"monkey"}, {std::to_string(closed->monkey_actions_left)}}}};
      again.insert(again.end(), run.begin() + closed->closed_at_line + 1, run.end());
      run = std::move(again);
    }
    if (end == lines.end()) return true;
    start = end + 1;
  }
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
  CLI::App app("Plays a journey through the real game and a server of its own, without a display.", "kelo-drive");
  std::string file, home;
  uint64_t seed = 1;
  bool report_frames = false;
  double frames_over_ms = 0;
  std::string kinds_file, taps_folder;
  bool report_cuts = false;
  app.add_option("file", file, "The journey; - reads standard input. docs/journeys.md describes its lines")->required();
  app.add_option("--home", home, "Keeps the game's and the server's files here, not in a temporary folder");
  app.add_option("--seed", seed, "Seeds the game, the server and the monkey");
  app.add_flag("--slow-frames", report_frames,
               "Prints the slowest frames of each run, drawn whole and timed on the wall");
  app.add_option(
      "--frames-over", frames_over_ms,
      "Prints every frame that kept the game busy for longer than this many milliseconds, with where it was");
  app.add_option("--drawing-kinds", kinds_file,
                 "Adds the kinds of drawing that the game drew to this list, as assets/Common/DrawingKinds.txt holds "
                 "them");
  app.add_flag("--cuts", report_cuts,
               "Prints each text that stays cut on the screen for a second, as the tree marks it, once, with the "
               "journey's line");
  app.add_option("--taps", taps_folder,
                 "Keeps each tap in this folder, the screen just before it and its place in taps.txt, so that "
                 "scripts/window-modes can play the same taps in a real window");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("kelo-drive: {}\n", error.what()); });
  CLI11_PARSE(app, argc, argv);
  // A journey fails on a screen that shows a text with a placeholder left unfilled.
  platform::Text::TellUnfilledPlaceholdersAsErrors(true);
  try {
    return drive::PlayJourney(file, home, seed, report_frames, frames_over_ms, kinds_file, report_cuts, taps_folder)
               ? 0
               : 1;
  } catch (const std::exception& error) {
    std::cerr << "kelo-drive: " << error.what() << std::endl;
    return 2;
  }
}
