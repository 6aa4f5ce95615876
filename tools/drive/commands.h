#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "tools/drive/journey.h"
#include "tools/harness/driver.h"

namespace drive {

class Arguments;

// Carries out the lines of a journey in the game's process. docs/journeys.md describes them.
class Commands {
 public:
  // What lies outside the game's process, or comes before its first frame.
  struct Surroundings {
    std::function<void()> start_game;
    std::function<std::string(const std::string& line)> control_server;
    uint64_t seed = 1;
    // Monkeys that ran in the game's earlier processes, so that a later one draws other actions.
    uint64_t earlier_monkeys = 0;
    // Where `tree`, `memory` and the server's answers are printed.
    std::ostream* report = &std::cout;
  };

  explicit Commands(Surroundings surroundings);

  // Throws for an unknown command, so that a slip near the end of a long journey shows at once.
  static void Check(const Line& line);
  // Throws when the line fails, or an error is logged meanwhile.
  void Run(const Line& line);
  // Throws when an error that was allowed did not occur.
  void Finish();

  harness::Driver& driver() { return driver_; }
  // The actions that a monkey had still to make when the game closed itself, else 0.
  int monkey_actions_left() const { return monkey_actions_left_; }

 private:
  using Command = void (Commands::*)(Arguments&);
  static const std::map<std::string, Command>& Table();

  void Tap(Arguments& arguments);
  void Try(Arguments& arguments);
  void Hold(Arguments& arguments);
  void Drag(Arguments& arguments);
  void Swipe(Arguments& arguments);
  void Scroll(Arguments& arguments);
  void Type(Arguments& arguments);
  void Clear(Arguments& arguments);
  void Key(Arguments& arguments);
  void Back(Arguments& arguments);
  void Wait(Arguments& arguments);
  void Expect(Arguments& arguments);
  void Allow(Arguments& arguments);
  void Answer(Arguments& arguments);
  void Shot(Arguments& arguments);
  void Tree(Arguments& arguments);
  void Memory(Arguments& arguments);
  void Monkey(Arguments& arguments);
  void Stage(Arguments& arguments);
  void Size(Arguments& arguments);
  void Server(Arguments& arguments);
  void Damage(Arguments& arguments);
  void Store(Arguments& arguments);
  void BackToVirtualTimeOnceDelaysAreServed();

  void Hear(std::string_view error);
  void FailOnLoggedError();
  void TapStandingAnswers();

  Surroundings surroundings_;
  harness::Driver driver_;
  bool started_ = false;
  std::string place_;
  uint64_t monkeys_ = 0;
  int monkey_actions_left_ = 0;

  std::mutex errors_mutex_;
  std::vector<std::string> errors_;
  // By the text that such an error contains: whether one has been logged.
  std::map<std::string, bool> allowed_errors_;
  // Tapped whenever they can be, until the next restart.
  std::vector<harness::Target> standing_answers_;
  bool answering_ = false;
  platform::LogListener listener_;
};

}  // namespace drive
