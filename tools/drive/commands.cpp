#include "tools/drive/commands.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/memory.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/device/store.h"
#include "platform/render/screen.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"

namespace drive {

using harness::Driver;
using harness::DriverError;
using harness::Target;

// The words after a line's verb, taken from the left.
class Arguments {
 public:
  explicit Arguments(const Line& line) : words_(line.words) {}

  bool Empty() const { return next_ == words_.size(); }
  bool Take(std::string_view keyword) {
    const bool found = !Empty() && !words_[next_].quoted && words_[next_].text == keyword;
    next_ += found;
    return found;
  }
  bool NumberFollows() const {
    float number;
    return !Empty() && !words_[next_].quoted && platform::TryParse(words_[next_].text, number);
  }
  const std::string& Text() { return Next().text; }
  float Number() { return platform::ParseFloat(Text()); }
  Vec2 Pair() { return Vec2{Number(), Number()}; }

  Target Place() {
    const Word& word = Next();
    if (word.quoted) return {.text = word.text, .path = Take("in") ? Text() : ""};
    const std::vector<std::string> halves = platform::Split(word.text, ',');
    if (halves.size() != 2) return Target::Path(word.text);
    return Target::Point({platform::ParseFloat(halves[0]), platform::ParseFloat(halves[1])});
  }

 private:
  const Word& Next() {
    if (Empty()) throw DriverError("the line ends too early");
    return words_[next_++];
  }

  const std::vector<Word>& words_;
  size_t next_ = 1;
};

namespace {

constexpr float kSecondsBetweenRepeatedTaps = 0.5f;
constexpr float kTryLimit = 2;

struct Condition {
  std::function<bool()> holds;
  std::string failure;
};

Condition ReadState(const Target& target, const std::string& state, bool (*test)(const Ref<Node>&)) {
  return {[=] { return std::ranges::any_of(harness::FindVisible(target), test); },
          target.Describe() + " is not " + state};
}

template <bool On>
bool IsToggle(const Ref<Node>& node) {
  const Ref<platform::Toggle> toggle = node->GetInParents<platform::Toggle>();
  return toggle && toggle->is_on() == On;
}

Condition ReadOneCondition(Arguments& arguments) {
  if (arguments.Take("no")) {
    const Condition opposite = ReadOneCondition(arguments);
    return {[opposite] { return !opposite.holds(); }, platform::Replace(opposite.failure, " is not ", " is still ")};
  }
  if (arguments.Take("scene")) {
    const std::string name = arguments.Text();
    return {[name] { return std::ranges::count(harness::ShownScenes(), name) > 0; }, "scene " + name + " is not shown"};
  }
  if (arguments.Take("enabled")) {
    const Target target = arguments.Place();
    return {[target] { return harness::AimAt(target).position.has_value(); },
            target.Describe() + " is not open to a tap"};
  }
  if (arguments.Take("disabled")) return ReadState(arguments.Place(), "disabled", &harness::IsDisabled);
  if (arguments.Take("cut")) return ReadState(arguments.Place(), "cut", &harness::IsCut);
  if (arguments.Take("dim")) return ReadState(arguments.Place(), "dim", &harness::IsDim);
  if (arguments.Take("shaded")) return ReadState(arguments.Place(), "shaded", &harness::IsShaded);
  if (arguments.Take("drawn")) return ReadState(arguments.Place(), "drawn", &harness::IsDrawn);
  if (arguments.Take("shrunk")) return ReadState(arguments.Place(), "shrunk", &harness::IsShrunk);
  if (arguments.Take("wrapped")) return ReadState(arguments.Place(), "wrapped", &harness::IsWrapped);
  if (arguments.Take("placeholder")) {
    arguments.Take("portrait");
    return {[] { return !harness::PlaceholderPortraits().empty(); }, "a placeholder portrait is not on the screen"};
  }
  if (arguments.Take("over")) {
    const Target one = arguments.Place(), other = arguments.Place();
    return {[one, other] { return harness::Overlap(one, other); }, one.Describe() + " is not over " + other.Describe()};
  }
  if (arguments.Take("on")) return ReadState(arguments.Place(), "on", &IsToggle<true>);
  if (arguments.Take("off")) return ReadState(arguments.Place(), "off", &IsToggle<false>);
  if (!arguments.Take("text")) arguments.Take("node");
  return ReadState(arguments.Place(), "on the screen", [](const Ref<Node>&) { return true; });
}

// One condition, or several joined by "or", of which one must hold.
Condition ReadCondition(Arguments& arguments) {
  const Condition first = ReadOneCondition(arguments);
  if (!arguments.Take("or")) return first;
  const Condition rest = ReadCondition(arguments);
  return {[first, rest] { return first.holds() || rest.holds(); }, first.failure + ", and " + rest.failure};
}

float ReadLimit(Arguments& arguments, float usual) { return arguments.Take("within") ? arguments.Number() : usual; }

}  // namespace

Commands::Commands(Surroundings surroundings)
    : surroundings_(std::move(surroundings)), listener_([this](platform::LogLevel level, std::string_view message) {
        if (level == platform::LogLevel::Error) Hear(message);
      }) {
  driver_.after_frame = [this] {
    FailOnLoggedError();
    TapStandingAnswers();
  };
  driver_.replies_held = [this] {
    try {
      return platform::ParseInt(surroundings_.control_server("held-replies"));
    } catch (const DriverError&) {
      return 0;  // A stopped server holds no reply back.
    }
  };
}

const std::map<std::string, Commands::Command>& Commands::Table() {
  static const std::map<std::string, Command> table = {
      {"tap", &Commands::Tap},       {"try", &Commands::Try},       {"hold", &Commands::Hold},
      {"drag", &Commands::Drag},     {"swipe", &Commands::Swipe},   {"scroll", &Commands::Scroll},
      {"type", &Commands::Type},     {"clear", &Commands::Clear},   {"key", &Commands::Key},
      {"back", &Commands::Back},     {"wait", &Commands::Wait},     {"expect", &Commands::Expect},
      {"allow", &Commands::Allow},   {"shot", &Commands::Shot},     {"tree", &Commands::Tree},
      {"memory", &Commands::Memory}, {"stage", &Commands::Stage},   {"monkey", &Commands::Monkey},
      {"size", &Commands::Size},     {"server", &Commands::Server}, {"answer", &Commands::Answer},
      {"damage", &Commands::Damage}, {"store", &Commands::Store}};
  return table;
}

void Commands::Check(const Line& line) {
  if (line.verb() == "restart" || Table().contains(line.verb())) return;
  throw DriverError(line.place + ": unknown command '" + line.verb() + "'");
}

void Commands::Run(const Line& line) {
  if (driver_.waits_in_real_time && line.verb() != "server") BackToVirtualTimeOnceDelaysAreServed();
  // The game starts as late as it can, so that the lines before it set the scene.
  static const std::set<std::string, std::less<>> kPreparing = {"server", "size", "allow", "answer", "damage", "store"};
  const bool prepares = kPreparing.contains(line.verb());
  if (!prepares && !std::exchange(started_, true) && line.verb() != "stage") surroundings_.start_game();
  Arguments arguments(line);
  place_ = line.place;
  (this->*Table().at(line.verb()))(arguments);
  if (!arguments.Empty()) throw DriverError("'" + arguments.Text() + "' is one word too many");
  FailOnLoggedError();
  if (const auto key = harness::FindRawKey()) throw DriverError("a raw text key is on the screen: " + *key);
}

void Commands::Finish() {
  std::lock_guard lock(errors_mutex_);
  for (const auto& [text, seen] : allowed_errors_) {
    if (!seen) throw DriverError("no error was logged that contains \"" + text + "\"");
  }
}

void Commands::Tap(Arguments& arguments) {
  const Target target = arguments.Place();
  // Where it lies now, covered, moving or not, as a tap on that point would: a finger that does not wait for the
  // screen to settle.
  if (arguments.Take("now")) {
    const harness::Aim aim = harness::AimAt(target, harness::AimFor::Hover);
    if (!aim.position) throw DriverError(aim.obstacle);
    return driver_.Tap(Target::Point({aim.position->x, platform::Screen::Size().y - aim.position->y}));
  }
  if (!arguments.Take("until")) return driver_.Tap(target);
  const Condition condition = ReadCondition(arguments);
  const float limit = ReadLimit(arguments, Driver::kWaitLimit);
  for (float waited = 0; !condition.holds(); waited += kSecondsBetweenRepeatedTaps) {
    if (waited >= limit) throw DriverError(condition.failure + " after all those taps");
    if (const harness::Aim aim = harness::AimAt(target); aim.position) driver_.TapOn(target, *aim.position);
    driver_.Wait(kSecondsBetweenRepeatedTaps);
  }
}

void Commands::Try(Arguments& arguments) {
  if (!arguments.Take("tap")) throw DriverError("only a tap can be tried");
  const Target target = arguments.Place();
  const auto reachable = [&] { return harness::AimAt(target).position.has_value(); };
  if (!driver_.StepUntil(reachable, ReadLimit(arguments, kTryLimit))) return;
  // What turned up may go again before it comes to rest, as a dialog closing after the tap before this one: then
  // there is nothing left to try.
  try {
    driver_.Tap(target);
  } catch (const DriverError&) {
    if (!harness::FindActive(target).empty()) throw;
  }
}

void Commands::Hold(Arguments& arguments) {
  const Target target = arguments.Place();
  driver_.Hold(target, arguments.Empty() ? 1 : arguments.Number());
}

void Commands::Drag(Arguments& arguments) {
  const Target from = arguments.Place();
  if (arguments.Take("by")) return driver_.DragBy(from, arguments.Pair());
  driver_.Drag(from, arguments.Place());
}

void Commands::Swipe(Arguments& arguments) {
  const Target from = arguments.Place();
  arguments.Take("by");
  driver_.Swipe(from, arguments.Pair());
}

void Commands::Scroll(Arguments& arguments) {
  arguments.Take("to");
  driver_.ScrollTo(arguments.Place());
}

void Commands::Type(Arguments& arguments) { driver_.Type(arguments.Text()); }
void Commands::Clear(Arguments&) { driver_.ClearText(); }
// A player presses the back key once the circle of a request has stopped and the screen no longer fades, as the game
// refuses it meanwhile: a dialog that shows before its request is answered takes it then. A journey that presses it
// while a request is held back still presses it, after a while, and sees it refused.
void Commands::Back(Arguments& arguments) {
  // `back now` presses at once, as a player does who does not wait for the circle.
  if (!arguments.Take("now"))
    driver_.StepUntil([] { return !BackButtonManager::RefusesKey(); }, Driver::kBackKeySeconds);
  driver_.Back();
}

void Commands::Key(Arguments& arguments) {
  using enum platform::Key;
  static const std::map<std::string, platform::Key> keys = {
      {"enter", Enter}, {"backspace", Backspace}, {"delete", Delete}, {"left", Left},
      {"right", Right}, {"home", Home},           {"end", End},       {"select-all", SelectAll}};
  const auto found = keys.find(arguments.Text());
  if (found == keys.end()) throw DriverError("there is no such key");
  driver_.Press(found->second);
}

void Commands::Wait(Arguments& arguments) {
  if (arguments.NumberFollows()) return driver_.Wait(arguments.Number());
  const Condition condition = ReadCondition(arguments);
  driver_.WaitUntil(condition.holds, condition.failure, ReadLimit(arguments, Driver::kWaitLimit));
}

void Commands::Expect(Arguments& arguments) {
  // Long enough for a window to open or close, too short for anything to time out.
  constexpr float kGrace = 2;
  const Condition condition = ReadCondition(arguments);
  if (arguments.Take("throughout")) {
    // At every frame of those seconds, as a player who watches: what shows for a moment and goes fails it too.
    const float seconds = arguments.Number();
    for (int frame = 0; static_cast<float>(frame) * Driver::kFrameSeconds < seconds; ++frame) {
      if (!condition.holds())
        throw DriverError(
            fmt::format("{} {:.2f} s in", condition.failure, static_cast<float>(frame) * Driver::kFrameSeconds));
      driver_.Step(1);
    }
    return;
  }
  driver_.WaitUntil(condition.holds, condition.failure, kGrace);
}

void Commands::Allow(Arguments& arguments) {
  if (!arguments.Take("error")) throw DriverError("only an error can be allowed");
  std::lock_guard lock(errors_mutex_);
  allowed_errors_[arguments.Text()] = false;
}

void Commands::Answer(Arguments& arguments) {
  // "always" is read by the keeper of the journey, which hands the line on to the game's later runs.
  arguments.Take("always");
  standing_answers_.push_back(arguments.Place());
}

// The frames of such a tap run no answers of their own.
void Commands::TapStandingAnswers() {
  if (standing_answers_.empty() || answering_) return;
  answering_ = true;
  try {
    for (const Target& target : standing_answers_) {
      const harness::Aim aim = harness::AimAt(target);
      if (!aim.position) continue;
      driver_.TapOn(target, *aim.position);
      break;
    }
  } catch (...) {
    answering_ = false;
    throw;
  }
  answering_ = false;
}

void Commands::Shot(Arguments& arguments) {
  // Lets pressed looks fade and windows finish opening.
  constexpr float kSettleSeconds = 0.5f;
  const std::string file = arguments.Text();
  if (!arguments.Take("now")) driver_.Wait(kSettleSeconds);
  driver_.Shot(file);
}

void Commands::Tree(Arguments&) {
  driver_.Step();
  *surroundings_.report << harness::DescribeScreen() << std::flush;
}

void Commands::Memory(Arguments& arguments) {
  // "memory by kind" adds what the engine holds of each kind, with the five largest of each; "memory by kind all" each.
  const bool by_kind = arguments.Take("by") && arguments.Take("kind");
  const bool all = by_kind && arguments.Take("all");
  const auto [resident, peak] = platform::Memory::Resident();
  if (resident == 0) throw DriverError("cannot read the memory");
  *surroundings_.report << fmt::format("{}: the game holds {} MB, at most {} MB so far", place_, resident >> 20,
                                       peak >> 20)
                        << std::endl;
  if (!by_kind) return;
  const auto megabytes = [](std::size_t bytes) { return fmt::format("{:.1f} MB", bytes / 1048576.0); };
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssAnon:") || line.starts_with("RssFile:")) *surroundings_.report << "  " << line << "\n";
  }
  const platform::Memory::Heap heap = platform::Memory::HeapUse();
  *surroundings_.report << fmt::format("  heap: {} in use ({} in blocks of their own), {} free but kept\n",
                                       megabytes(heap.in_use), megabytes(heap.mapped), megabytes(heap.kept_free));
  for (const platform::Memory::Holding& holding : platform::Memory::Count(all ? SIZE_MAX : 5)) {
    *surroundings_.report << fmt::format("  {}: {} in {}", holding.kind, megabytes(holding.bytes), holding.count);
    for (const auto& [name, bytes] : holding.largest)
      *surroundings_.report << fmt::format("; {} {}", name, megabytes(bytes));
    *surroundings_.report << "\n";
  }
  *surroundings_.report << std::flush;
}

void Commands::Monkey(Arguments& arguments) {
  const int actions = platform::ParseInt(arguments.Text());
  const uint64_t seed = surroundings_.seed * 1000 + surroundings_.earlier_monkeys + monkeys_++;
  // An error that the server logs, or its end, is found right after the action that caused it.
  driver_.after_action = [this] {
    if (const std::string errors = surroundings_.control_server("logged-errors"); errors != "0")
      throw DriverError("the server logged an error: " + errors.substr(errors.find(' ') + 1));
  };
  // What the server refused is no failure in itself, as a rival may have acted first, but a tap that reaches a
  // refusal is worth a look: the last of the monkey's runs names them all.
  const auto name_refusals = [this] {
    if (const std::string refused = surroundings_.control_server("refusals"); !refused.empty())
      *surroundings_.report << "the server refused: " << refused << std::endl;
  };
  try {
    monkey_actions_left_ = actions - driver_.Monkey(actions, seed);
  } catch (const DriverError&) {
    name_refusals();
    throw;
  }
  driver_.after_action = nullptr;
  if (!driver_.longest_still.empty())
    *surroundings_.report << "the longest still screen: " << driver_.longest_still << std::endl;
  if (monkey_actions_left_ == 0) name_refusals();
}

void Commands::Stage(Arguments& arguments) { driver_.Stage(arguments.Text()); }

void Commands::Size(Arguments& arguments) {
  constexpr float kLargestSide = 8192;
  const Vec2 size = arguments.Pair();
  if (size != glm::clamp(size, Vec2(1), Vec2(kLargestSide))) throw DriverError("no screen has that size");
  driver_.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Cuts a file of the game's home to half its length, as a disk that fails or a kill in mid-write leaves it.
void Commands::Damage(Arguments& arguments) {
  const std::string name = arguments.Text();
  const std::string path = platform::JoinUnder(platform::Device::Home(), name);
  platform::FileWriter::Shared().Finish();
  if (!platform::FileExists(path)) throw DriverError("the game has no file " + name);
  const std::string bytes = platform::ReadFile(path);
  platform::WriteFile(path, std::string_view(bytes).substr(0, bytes.size() / 2));
}

// The phone's store: "store promo PRODUCT" holds a purchase of it as a redeemed promo code does, "store fail-consume"
// makes its next consumption fail, "store silence purchase" and "store silence consume" leave the next purchase or
// consumption unanswered, as when the game is closed in its middle (a purchase is paid and held, a consumption is not
// made), and "store held N" checks how many purchases it keeps unconsumed.
void Commands::Store(Arguments& arguments) {
  const std::string what = arguments.Text();
  if (what == "promo") return platform::Store::GrantPromo(arguments.Text());
  if (what == "fail-consume") return platform::StandIn::Script("store.consume", platform::StandIn::Outcome::Error);
  if (what == "silence") {
    const std::string operation = arguments.Text();
    if (operation != "purchase" && operation != "consume") {
      throw DriverError("store silence takes purchase or consume, not " + operation);
    }
    return platform::StandIn::Script("store." + operation, platform::StandIn::Outcome::Silence);
  }
  if (what != "held") throw DriverError("store takes promo, fail-consume, silence or held, not " + what);
  const std::string expected = arguments.Text();
  const std::string held = std::to_string(platform::Store::Held().size());
  if (held != expected) throw DriverError("the store holds " + held + " purchases, not " + expected);
}

// Real time passes only while a delay is due, so that the rest of a journey does not race the worker threads.
void Commands::BackToVirtualTimeOnceDelaysAreServed() {
  std::string delays;
  try {
    delays = surroundings_.control_server("delays");
  } catch (const DriverError&) {
    return;  // A stopped server holds no reply back.
  }
  if (delays == "0") driver_.waits_in_real_time = false;
}

void Commands::Server(Arguments& arguments) {
  std::vector<std::string> words;
  while (!arguments.Empty()) words.push_back(arguments.Text());
  if (!words.empty() && words[0] == "delay") driver_.waits_in_real_time = true;
  // "server WORDS = ANSWER" also checks the answer.
  const auto equals = std::ranges::find(words, "=");
  const std::string expected = equals == words.end() ? "" : platform::Join(std::vector(equals + 1, words.end()), " ");
  const bool checks = equals != words.end();
  words.erase(equals, words.end());
  const std::string answer = surroundings_.control_server(platform::Join(words, " "));
  if (checks && answer != expected) {
    throw DriverError("the server answered \"" + answer + "\", not \"" + expected + "\"");
  }
  if (!checks && !answer.empty() && answer != "ok") *surroundings_.report << answer << std::endl;
}

void Commands::Hear(std::string_view error) {
  std::lock_guard lock(errors_mutex_);
  bool allowed = false;
  for (auto& [text, seen] : allowed_errors_) {
    if (platform::Contains(error, text)) allowed = seen = true;
  }
  if (!allowed) errors_.emplace_back(error);
}

void Commands::FailOnLoggedError() {
  std::lock_guard lock(errors_mutex_);
  if (!errors_.empty()) throw DriverError("an error was logged: " + errors_.front());
}

}  // namespace drive
