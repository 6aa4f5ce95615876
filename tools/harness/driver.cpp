#include "tools/harness/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <deque>
#include <fstream>
#include <random>
#include <thread>

#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/render/gl.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tools/harness/content.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define KELO_SANITIZED 1
#endif
#endif

namespace harness {
namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr int kFinger = 0;
constexpr auto kFrameTime = 16667us;
constexpr auto kLongestWork = 300s;
constexpr auto kHeldRepliesAskedEvery = 10ms;
constexpr int kFramesBetweenKeyChecks = 8;
// Short enough for the game not to take it for a long press.
constexpr float kTapSeconds = 0.04f;
constexpr int kDragFrames = 20;
constexpr float kDragRestSeconds = 0.6f;
constexpr int kSwipeFrames = 6;
// The frames in which nothing that can be touched moves before the monkey's back key, and the most that it waits.
constexpr int kBackRestFrames = 6;
constexpr int kBackRestLimitFrames = 60;
constexpr int kMostWheelTurns = 2000;

Vec2 UpFromDown(Vec2 offset) { return {offset.x, -offset.y}; }

// What a tap at a bare place aims at, as far as a player could tell.
Rect AroundPlace(Vec2 position) {
  constexpr float kHalf = 20;
  return {position.x - kHalf, position.y - kHalf, 2 * kHalf, 2 * kHalf};
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// How long this thread has been ready to run but waited for a processor, as the scheduler counts it; 0 where it does
// not.
double ThreadQueuedSeconds() {
  std::ifstream stats("/proc/thread-self/schedstat");
  uint64_t running = 0, queued = 0;
  return stats >> running >> queued ? static_cast<double>(queued) / 1e9 : 0;
}

// The actions of the monkey that plays now, for a report when the game dies under it.
const std::deque<std::string>* monkey_actions = nullptr;

// Follows a sanitizer's report, or a fatal signal, so that the dying game names what led there.
void TellLastActions() {
  const std::deque<std::string>* actions = monkey_actions;
  if (!actions) return;
  const auto put = [](std::string_view text) { (void)!write(STDERR_FILENO, text.data(), text.size()); };
  put("FAILED: the game died during random play; the monkey's last actions:\n");
  for (const std::string& line : *actions) {
    put("  ");
    put(line);
    put("\n");
  }
}

void TellLastActionsAndDie(int signal) {
  TellLastActions();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// While it lives, the game's death names the monkey's last actions.
class DeathReport {
 public:
  explicit DeathReport(const std::deque<std::string>& actions) {
    monkey_actions = &actions;
#ifdef KELO_SANITIZED
    // The sanitizers report bad memory and fatal signals themselves, then call this.
    __sanitizer_set_death_callback(&TellLastActions);
    constexpr int kSignals[] = {SIGABRT};
#else
    constexpr int kSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif
    for (const int signal : kSignals) std::signal(signal, &TellLastActionsAndDie);
  }
  ~DeathReport() { monkey_actions = nullptr; }
  DeathReport(const DeathReport&) = delete;
  DeathReport& operator=(const DeathReport&) = delete;
};

std::string TranslateFromContent(const std::string& key) {
  const auto found = ContentTexts().find(key);
  return found == ContentTexts().end() ? key : found->second;
}

}  // namespace

Driver::Driver() {
  if (!Clock::IsVirtual()) Clock::UseVirtualTime(kStartTime * 1'000'000);
}

Ref<Node> Driver::Stage(const std::string& name) {
  if (stage_) stage_->DestroyNow();
  Text::SetTranslator(&TranslateFromContent);
  stage_ = Instantiate("Stages/" + name);
  Step(2);
  return stage_;
}

void Driver::Resize(int width, int height) {
  App::Resize(width, height);
  Step(2);
}

// A reply that the server holds back keeps its transfer busy until the journey releases it: the game's time goes on
// meanwhile, and waits only for the rest of the work.
void Driver::AwaitWorkers() const {
  const auto start = std::chrono::steady_clock::now();
  auto asked = start;
  int held = 0;
  while (BusyScope::Count() > held) {
    const auto now = std::chrono::steady_clock::now();
    const auto waited = now - start;
    if (waits_in_real_time && waited >= kFrameTime) return;
    if (waited > kLongestWork) throw DriverError("a request or a worker thread does not finish");
    if (replies_held && now - asked >= kHeldRepliesAskedEvery) {
      held = replies_held();
      asked = now;
      continue;
    }
    std::this_thread::sleep_for(200us);
  }
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    AwaitWorkers();
    Clock::Advance(kFrameTime.count());
    // A window has its drawing context, with the graphics driver loaded, before its first frame. Asked for later, it
    // would take back a context that is lent.
    static bool context_made = false;
    if (draws_every_frame && !std::exchange(context_made, true)) gl::EnsureContext();
    const auto start = std::chrono::steady_clock::now();
    const double start_cpu = ThreadCpuSeconds(), start_queued = ThreadQueuedSeconds();
    draws_every_frame ? App::StepDrawn(kFrameSeconds) : App::Step(kFrameSeconds);
    Time(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
         ThreadCpuSeconds() - start_cpu, ThreadQueuedSeconds() - start_queued);
    if (after_frame) after_frame();
    if (++frames_ % kFramesBetweenKeyChecks != 0) continue;
    if (const auto key = FindRawKey()) throw DriverError("a raw text key is on the screen: " + *key);
  }
}

void Driver::Time(double seconds, double cpu_seconds, double queued_seconds) {
  const bool over = keep_frames_over_seconds > 0 && cpu_seconds > keep_frames_over_seconds;
  const bool among_slowest = slowest_frames_.size() < kSlowFramesKept || seconds > slowest_frames_.back().seconds;
  if (!over && !among_slowest) return;
  std::string scenes;
  for (const std::string& scene : ShownScenes()) scenes += (scenes.empty() ? "" : ", ") + scene;
  if (over) frames_over_.push_back({seconds, cpu_seconds, queued_seconds, scenes, doing});
  if (!among_slowest) return;
  const auto place =
      std::ranges::find_if(slowest_frames_, [seconds](const SlowFrame& frame) { return frame.seconds < seconds; });
  slowest_frames_.insert(place, {seconds, cpu_seconds, queued_seconds, std::move(scenes), doing});
  if (slowest_frames_.size() > kSlowFramesKept) slowest_frames_.pop_back();
}

void Driver::Wait(float seconds) { Step(CeilToInt(seconds / kFrameSeconds - 0.01f)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float limit) {
  for (int frames = 0; !condition(); frames += 2) {
    if (static_cast<float>(frames) * kFrameSeconds >= limit) return false;
    Step(2);
  }
  return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& failure, float limit) {
  if (!StepUntil(condition, limit)) throw DriverError(fmt::format("{} after {} s", failure, limit));
}

void Driver::WaitFor(const Target& target, float limit) {
  WaitUntil([&] { return Shows(target); }, target.Describe() + " is not on the screen", limit);
}

Vec2 Driver::Settle(const Target& target, AimFor purpose) {
  Aim aim = AimAt(target, purpose);
  int reachable_frames = 0;
  for (int frames = 0; static_cast<float>(frames) * kFrameSeconds < kAimLimit; frames += 2) {
    Step(2);
    const Aim before = std::exchange(aim, AimAt(target, purpose));
    reachable_frames = aim.position ? reachable_frames + 2 : 0;
    if (!aim.position || !before.position) continue;
    // Something that bobs for ever is taken on the move.
    const bool waited_enough = static_cast<float>(reachable_frames) * kFrameSeconds > 2;
    if (glm::distance(*aim.position, *before.position) < 0.5f || waited_enough) return *aim.position;
  }
  if (!aim.position) throw DriverError(aim.obstacle);
  return *aim.position;
}

void Driver::TouchAt(Vec2 position, float seconds) {
  Input::FeedDown(kFinger, position);
  Wait(seconds);
  Input::FeedUp(kFinger, position);
  Step(3);
}

void Driver::Stroke(Vec2 from, Vec2 to, int frames, float rest_seconds) {
  Input::FeedDown(kFinger, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedMove(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Wait(rest_seconds);
  Input::FeedUp(kFinger, to);
  Step(3);
}

void Driver::Tap(const Target& target) { TapOn(target, Settle(target)); }

void Driver::TapOn(const Target& target, Vec2 position) {
  if (before_tap) {
    const std::vector<Ref<Node>> nodes = FindVisible(target);
    const auto aimed =
        std::ranges::find_if(nodes, [&](const Ref<Node>& node) { return ScreenRect(*node).Contains(position); });
    before_tap(position, aimed == nodes.end() ? AroundPlace(position) : ScreenRect(**aimed));
  }
  TouchAt(position, kTapSeconds);
}

void Driver::TapAt(Vec2 position) {
  if (before_tap) before_tap(position, AroundPlace(position));
  TouchAt(position, kTapSeconds);
}

void Driver::Hold(const Target& target, float seconds) { TouchAt(Settle(target), std::max(seconds, kFrameSeconds)); }

void Driver::Drag(const Target& from, const Target& to) {
  Settle(from);
  const Vec2 end = Settle(to, AimFor::Hover);
  Stroke(Settle(from), end, kDragFrames, kDragRestSeconds);
}

void Driver::DragBy(const Target& from, Vec2 offset) {
  const Vec2 start = Settle(from);
  Stroke(start, start + UpFromDown(offset), kDragFrames, kDragRestSeconds);
}

void Driver::Swipe(const Target& from, Vec2 offset) {
  const Vec2 start = Settle(from);
  Stroke(start, start + UpFromDown(offset), kSwipeFrames, 0);
}

void Driver::ScrollTo(const Target& target) {
  WaitUntil([&] { return !FindActive(target).empty(); }, target.Describe() + " is not there", kAimLimit);
  for (int turn = 0; turn < kMostWheelTurns; ++turn) {
    const std::vector<Ref<Node>> nodes = FindActive(target);
    const Ref<ScrollView> view = nodes.empty() ? nullptr : nodes.front()->GetInParents<ScrollView>();
    if (!view) throw DriverError(target.Describe() + " is in no scroll view");
    const Rect window = ScreenRect(*view->node()), item = ScreenRect(*nodes.front());
    const int axis = view->vertical ? 1 : 0;
    const float below = window.min()[axis] - item.min()[axis], above = item.max()[axis] - window.max()[axis];
    if ((below > 1) == (above > 1)) return;
    const float notches = std::min(std::max(below, above) / view->wheel_step, 2.f);
    Input::FeedMove(Input::kMouse, window.center());
    Input::FeedWheel({0, (above > 1) == view->vertical ? notches : -notches});
    Step();
  }
  throw DriverError(target.Describe() + " cannot be scrolled into view");
}

void Driver::Type(const std::string& text) {
  WaitUntil([] { return Input::TextEntryArea().has_value(); }, "no text field is being edited", 1);
  for (const std::string& character : Graphemes(text)) {
    Input::FeedText(character);
    Step();
  }
}

void Driver::ClearText() {
  constexpr int kLongestText = 500;
  Type("");
  Input::FeedKey(Key::End);
  for (int i = 0; i < kLongestText; ++i) Input::FeedKey(Key::Backspace);
  Step();
}

void Driver::Press(Key key) {
  Input::FeedKey(key);
  Step(3);
}

int Driver::Monkey(int actions, uint64_t seed) {
  // The monkey's own source, so that it does not disturb the game's.
  std::mt19937_64 random(seed);
  const auto below = [&](size_t count) { return random() % count; };
  const auto anywhere = [&] { return Vec2{below(Screen::Width()), below(Screen::Height())}; };
  // What a finger could change: the scenes and the places that answer it. Texts such as a clock change by themselves.
  // Finding the places hit-tests every control, so they are found once a frame that an action starts on.
  std::vector<Vec2> places = TouchablePlaces();
  const auto touchables = [&places] {
    std::string state = Join(ShownScenes(), ",");
    for (const Vec2& place : places) state += fmt::format(" {:.0f},{:.0f}", place.x, place.y);
    return state;
  };
  std::string unchanged = touchables();
  int64_t unchanged_since = frames_;
  // The last actions, for the report of a failure, and those that led to a screen that then stayed as it was.
  constexpr size_t kActionsReported = 40;
  std::deque<std::string> recent, before_unchanged;
  const DeathReport death_report(recent);
  int done = 0;
  longest_still.clear();
  int unchanged_since_action = 0;
  int64_t longest_still_frames = static_cast<int64_t>(kStillSecondsReported / kFrameSeconds);
  // Keeps the stretch that ends now when it is the longest so far: `ending` is the number of the recent actions, at
  // their end, that came after it (the one that changed the screen).
  const auto measure_still = [&](size_t ending) {
    const int64_t frames = frames_ - unchanged_since;
    if (frames <= longest_still_frames) return;
    longest_still_frames = frames;
    const auto made = static_cast<size_t>(done - unchanged_since_action);
    constexpr size_t kShown = 5;
    longest_still =
        fmt::format("{:.0f} s on {}, through {} actions; what led there and the first of them:",
                    static_cast<float>(frames) * kFrameSeconds, unchanged.substr(0, unchanged.find(' ')), made);
    for (size_t i = before_unchanged.size() - std::min(before_unchanged.size(), kShown); i < before_unchanged.size();
         ++i)
      longest_still += "\n  " + before_unchanged[i];
    const size_t in_it = std::min(made, recent.size() - ending);
    const size_t first = recent.size() - ending - in_it;
    for (size_t i = first; i < first + std::min(in_it, kShown); ++i) longest_still += "\n  " + recent[i];
  };
  try {
    for (; done < actions && !App::QuitRequested(); ++done) {
      const Vec2 place = places.empty() || below(10) == 0 ? anywhere() : places[below(places.size())];
      const Vec2 pixel = {place.x, static_cast<float>(Screen::Height()) - place.y};
      const size_t kind = below(100);
      const auto note = [&](const std::string& action) {
        if (recent.size() == kActionsReported) recent.pop_front();
        recent.push_back(fmt::format("{}: {} ({})", done + 1, action, Join(ShownScenes(), ", ")));
      };
      if (Input::TextEntryArea() && kind < 50) {
        const std::string text = kind < 25 ? "Kelo 9" : "\u00e9\u30b5\U0001F600";
        note("type \"" + text + "\"");
        Type(text);
      } else if (kind < 76) {
        note(fmt::format("tap {:.0f},{:.0f}", pixel.x, pixel.y));
        TapAt(place);
      } else if (kind < 80) {
        note(fmt::format("hold {:.0f},{:.0f} 0.5", pixel.x, pixel.y));
        TouchAt(place, 0.5f);
      } else if (kind < 94) {
        const Vec2 end = anywhere();
        note(fmt::format("swipe {:.0f},{:.0f} by {:.0f} {:.0f}", pixel.x, pixel.y, end.x - place.x, place.y - end.y));
        Stroke(place, end, kSwipeFrames, 0);
      } else {
        note("back");
        // Wherever the header's return button can be pressed, the back key acts too. It is pressed once the screen
        // is at rest, as a player would press it: the footer's menu ignores a back key while it opens or closes.
        const bool return_shown = AimAt(Target::Path("Header/Return")).position.has_value();
        for (int still = 0, frames = 0; return_shown && still < kBackRestFrames && frames < kBackRestLimitFrames;
             ++frames) {
          const std::string shown = touchables();
          Step();
          places = TouchablePlaces();
          still = touchables() == shown ? still + 1 : 0;
        }
        const std::string before = touchables();
        Back();
        const auto changed = [&] {
          places = TouchablePlaces();
          return touchables() != before;
        };
        if (return_shown && !StepUntil(changed, kBackKeySeconds)) {
          throw DriverError(fmt::format(
              "the back key changed nothing in {} s while the header's return button was shown", kBackKeySeconds));
        }
      }
      Step(static_cast<int>(below(30)));
      if (after_action) after_action();
      places = TouchablePlaces();
      if (std::string now = touchables(); now != unchanged) {
        measure_still(1);
        unchanged = std::move(now);
        unchanged_since = frames_;
        unchanged_since_action = done + 1;
        before_unchanged = recent;
      } else if (static_cast<float>(frames_ - unchanged_since) * kFrameSeconds > kStuckSeconds) {
        const Vec2 middle = Screen::Size() / 2.f;
        const Ref<Node> cover = PointerDispatcher::NodeAt(middle);
        std::string report =
            fmt::format("nothing that can be touched changed in {} s of random play; the middle of the screen is {}",
                        kStuckSeconds, cover ? "covered by " + cover->Path() : "bare");
        report += "\nthe actions that led to that screen:";
        for (const std::string& line : before_unchanged) report += "\n  " + line;
        throw DriverError(report);
      }
    }
    measure_still(0);
  } catch (const DriverError& error) {
    std::string report = error.what();
    report += fmt::format("\nafter {} of the monkey's actions; the last of them:", done);
    for (const std::string& line : recent) report += "\n  " + line;
    throw DriverError(report);
  }
  return done;
}

void Driver::Shot(const std::filesystem::path& file) { App::SaveCapture(file); }

}  // namespace harness
