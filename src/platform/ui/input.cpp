#include "platform/ui/input.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <utility>

#include "platform/device/native_alert.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/scroll_view.h"

namespace platform {
namespace {

struct PointerFeed {
  TouchPhase phase;
  int id;
  Vec2 position;
  // The view on the screen when it was fed.
  int view = 0;
  // The view whose sight was noted as it went, when the screen that replaces it had not come to rest yet; else -1.
  int sight = -1;
  // Made where a black hid the whole screen, and so for the screen that comes; with the real time it was made.
  bool on_black = false;
  float fed_at = 0;
  // The last frame that was on the screen as it was made.
  std::int64_t frame_seen = -1;
  // A press made while a hold that follows controls held it: the control it was aimed at, and where that lay then.
  bool follows = false;
  bool aim_taken = false;
  Ref<Node> aimed;
  Vec2 aimed_at{0, 0};
  // Moved with its touch's press already: a part of the touch that waits for a later frame is moved once.
  bool moved_along = false;
  // Made on something in front of the screen that has gone since.
  bool on_what_went = false;
};

struct Hold {
  const void* holder;
  std::function<bool()> held;
  // Set for a hold whose presses follow their controls: what lies over them meanwhile.
  bool follows = false;
  std::function<std::vector<Ref<Node>>()> covers;
};

// Something that came in front of what shows: see Input::CameInFront.
struct Front {
  // Over these, or over the whole screen when there are none.
  std::vector<Ref<Node>> nodes;
  // The first frame that draws it, and the real time at which that frame was on the screen (none yet: infinite).
  std::int64_t frame = 0;
  float shown_at = std::numeric_limits<float>::infinity();
  // Came while a screen was being replaced: it is seen once that screen shows whole, at `whole_at` (not known yet:
  // infinite), which the screen's view gives while `waits_for_screen` holds.
  bool waits_for_screen = false;
  float whole_at = -std::numeric_limits<float>::infinity();
  // How long it takes no press after it is seen.
  float wait = 0;
  // Touches that are down where it lies are still to be cancelled.
  bool cancels = true;
};

// What went from in front lately (see Input::WentFromFront): where its controls lay, and until when a press made there
// was aimed at them.
struct Went {
  std::vector<Rect> controls;
  float until = 0;
};

// What is fed between two frames and replaced by the next frame's.
struct Pulses {
  Vec2 wheel{0, 0};
  std::vector<Keystroke> keystrokes;
};

struct State {
  std::deque<PointerFeed> queue;
  Pulses fed;
  Pulses current;
  std::vector<Touch> touches;
  Vec2 pointer{0, 0};
  std::string composition;
  std::optional<Rect> text_entry_area;
  // Each holder's answer; a press waits while any answers true.
  std::vector<Hold> holds;
  // The same for the releases of the touches that were down as one began to hold, with those touches and what of them
  // waits aside meanwhile.
  std::vector<Hold> release_holds;
  bool keeping = false;
  // The first frame drawn with a hold of releases on, while one is; else -1.
  std::int64_t keeping_from = -1;
  std::vector<int> kept;
  std::vector<PointerFeed> kept_feeds;
  // For each touch, the frame in which its last release reached the UI.
  std::vector<std::pair<int, std::int64_t>> released_in;
  // Touches whose press followed its control, with how far it had moved.
  std::vector<std::pair<int, Vec2>> shifted;
  // Views are numbered as they are announced; `drawn` is the last one that a frame drew, `shown` the one on the screen.
  int view = 0;
  int drawn = 0;
  int shown = 0;
  // The same for frames.
  std::int64_t frame_drawn = -1;
  std::int64_t frame_shown = -1;
  // Touches begun on a view that is gone, whose moves and release reach nothing either.
  std::vector<int> stale;
  // The view whose sight was noted as its screen went, until the screen that has come in its place is at rest; with
  // the real time from which the screen in its place, as it last began to show, shows whole (none yet: infinite).
  int sight = -1;
  float sight_replaced_whole_at = std::numeric_limits<float>::infinity();
  // The real time at which that sight was noted.
  float sight_left_at = -std::numeric_limits<float>::infinity();
  // The real time of the last frame in which a touch was down or came up.
  float touched_at = -std::numeric_limits<float>::infinity();
  // What came in front lately, oldest first.
  std::vector<Front> fronts;
  std::vector<Went> went;
};

// A player who has touched nothing for this long is not in the middle of a double tap: what comes into sight then, such
// as the news over the title as the game starts, came by itself, and his first tap on it is meant for it.
constexpr float kQuietSeconds = 1;

// A press on the black made this long after the screen began to go is no hand that was already on its way to what it
// knew would come there: it is a tap at the black, whose screen is slow to come.
constexpr float kHandOnItsWaySeconds = 1;

bool frames_shown_by_window = false;
// Whether a black hides the screen at a place; set as the faders' file starts.
std::function<bool(Vec2)>& BlackAnswer() {
  static std::function<bool(Vec2)> answer;
  return answer;
}

bool BlackAt(Vec2 position) { return BlackAnswer() && BlackAnswer()(position); }

// The control that a press there reaches, seen through the covers: the innermost one that handles a press.
Ref<Node> ControlAt(Vec2 position, const std::vector<Ref<Node>>& covers) {
  for (const Ref<Graphic>& hit : Canvas::HitTest(position)) {
    if (std::ranges::any_of(covers, [&](const Ref<Node>& cover) { return cover && hit->node()->IsInside(cover); }))
      continue;
    return PointerDispatcher::FindHandler(hit->node(), PointerAction::Down);
  }
  return nullptr;
}

Vec2 MiddleOf(const Ref<Node>& node) {
  const std::optional<Rect> rect = node ? VisibleScreenRect(*node) : std::nullopt;
  return rect ? rect->center() : Vec2{0, 0};
}

State& TheState() {
  static State state;
  return state;
}

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

bool AnyTouch(bool (*test)(const Touch&)) { return std::ranges::any_of(TheState().touches, test); }

// A press made as a screen came, or on the black before it, where the one that went had a control and the one that
// came has another. One on the black as the screen went, before its sight was noted, counts as made after.
// A press made once the screen that came had been in sight long enough to be seen is for what comes, wherever it
// lands: in sight whole, as a fade-in that still lets the black through hides what it brings as much as it shows it,
// and for a glance. One on the black is not, however long the black has lasted: nothing of what comes could be seen
// there, and the last that the player saw there is the control that went, which a tap made again because the screen
// is slow to come is still aimed at ("Skip all" tapped twice as the full-time board goes, over the result's coin "+").
// Where the screen that went had no control, a press on the black soon after it went is for the control that comes
// there, which the hand was on its way to ("Members" tapped as the union lobby is read again behind the black); one
// made once the black has lasted is a tap at the black, aimed at nothing, and reaches nothing that comes: a tap on a
// long black after a match's "Skip all" took the result's "Next" that the player had never seen, and the result went
// by unread.
bool IsAimedAtWhatWent(const State& state, const PointerFeed& feed) {
  if (feed.phase != TouchPhase::Began) return false;
  const int sight = feed.on_black && state.sight >= feed.view ? state.sight : feed.sight;
  if (sight < 0 || (feed.view <= sight && !feed.on_black)) return false;
  if (!feed.on_black && feed.fed_at >= state.sight_replaced_whole_at + Input::kFirstGlance) return false;
  const std::optional<std::string> went = PointerDispatcher::ControlLeftAt(feed.position);
  const Ref<Node> there = PointerDispatcher::FindHandler(PointerDispatcher::NodeAt(feed.position), PointerAction::Down);
  if (!went) return there && feed.on_black && feed.fed_at >= state.sight_left_at + kHandOnItsWaySeconds;
  return there && there->name != *went;
}

// A press that would reach a row of a list that came into sight after it was made: the rows are what the list's
// answer brings, in places that the player cannot know until they show, and he aimed at none of them ("No friends yet"
// tapped while the friends are asked for, over the first row's Play that the answer brings). One that waited to follow
// its control has found the one it was aimed at.
bool LandsOnARowThatCameAfter(const PointerFeed& feed) {
  if (feed.phase != TouchPhase::Began || feed.aim_taken) return false;
  const Ref<Node> there = PointerDispatcher::FindHandler(PointerDispatcher::NodeAt(feed.position), PointerAction::Down);
  const std::optional<std::int64_t> since = there ? ScrollView::RowInSightSince(*there) : std::nullopt;
  return since && *since > feed.frame_seen;
}

bool LandsOn(const Front& front, Vec2 position) {
  if (front.nodes.empty()) return true;
  const Ref<Node> hit = PointerDispatcher::NodeAt(position);
  return hit && std::ranges::any_of(front.nodes, [&](const Ref<Node>& node) { return node && hit->IsInside(node); });
}

// A press that lands on something that came in front before the player can have seen it there: made on a frame shown
// before it came, or before it had been in sight whole for as long as it waits.
bool MeetsWhatCameInFrontTooSoon(const State& state, const PointerFeed& feed) {
  if (feed.phase != TouchPhase::Began) return false;
  return std::ranges::any_of(state.fronts, [&](const Front& front) {
    if (feed.fed_at >= std::max(front.shown_at, front.whole_at) + front.wait && feed.frame_seen >= front.frame)
      return false;
    return LandsOn(front, feed.position);
  });
}

// A press made where a control of something that went from in front lay, before the player can have seen it go, on a
// control that it revealed there: the second tap of a double tap on a dialog's OK, made as the first one closed it.
bool LandsWhereAControlWent(const State& state, const PointerFeed& feed) {
  if (feed.phase != TouchPhase::Began) return false;
  if (!PointerDispatcher::FindHandler(PointerDispatcher::NodeAt(feed.position), PointerAction::Down)) return false;
  return std::ranges::any_of(state.went, [&](const Went& went) {
    return feed.fed_at < went.until &&
           std::ranges::any_of(went.controls, [&](const Rect& rect) { return rect.Contains(feed.position); });
  });
}

bool IsOnBlack(const PointerFeed& feed) {
  return feed.on_black && BlackAt(feed.position) && Time::RealNow() - feed.fed_at < Input::kLongestWaitOnBlack;
}

// A touch begun on a view that has been replaced, and what follows of it up to its end, are for no one. The mouse's
// moves between presses still move the pointer.
bool IsStale(State& state, const PointerFeed& feed) {
  if (feed.phase == TouchPhase::Canceled) {
    state.stale.clear();
    return false;
  }
  if (feed.phase == TouchPhase::Began &&
      ((feed.view != state.view && !feed.on_black) || feed.on_what_went || IsAimedAtWhatWent(state, feed) ||
       LandsOnARowThatCameAfter(feed) || MeetsWhatCameInFrontTooSoon(state, feed) ||
       LandsWhereAControlWent(state, feed))) {
    if (std::ranges::count(state.stale, feed.id) == 0) state.stale.push_back(feed.id);
    return true;
  }
  const auto found = std::ranges::find(state.stale, feed.id);
  if (found == state.stale.end()) return false;
  if (feed.phase == TouchPhase::Began) {
    state.stale.erase(found);
    return false;
  }
  if (feed.phase == TouchPhase::Ended) state.stale.erase(found);
  return true;
}

// False when the event has to wait for the next frame, because its touch has already changed phase in this one.
bool Apply(State& state, const PointerFeed& feed) {
  if (feed.phase == TouchPhase::Canceled) {
    if (AnyTouch([](const Touch& touch) { return touch.phase == TouchPhase::Began || IsOver(touch); })) return false;
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
    return true;
  }
  auto touch = std::ranges::find(state.touches, feed.id, &Touch::id);
  if (touch == state.touches.end()) {
    if (feed.phase == TouchPhase::Began) state.touches.push_back({.id = feed.id, .position = feed.position});
    state.pointer = feed.position;
    return true;
  }
  if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
  // The last move of a drag is shown before its release, so that the drop target has been entered.
  if (feed.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved) return false;
  if (feed.phase == TouchPhase::Ended) {
    touch->phase = TouchPhase::Ended;
    std::erase_if(state.released_in, [&](const auto& released) { return released.first == feed.id; });
    state.released_in.emplace_back(feed.id, Time::Frame());
  } else if (feed.position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  touch->delta += feed.position - touch->position;
  touch->position = feed.position;
  return true;
}

// A frame is on the screen: what came in front by then is shown from now.
void NoteFrameShown(State& state) {
  state.shown = state.drawn;
  state.frame_shown = state.frame_drawn;
  for (Front& front : state.fronts) {
    if (front.shown_at == std::numeric_limits<float>::infinity() && state.frame_shown >= front.frame)
      front.shown_at = Time::RealNow();
  }
}

bool AnyReleaseHeld(const State& state) {
  return std::ranges::any_of(state.release_holds, [](const Hold& hold) { return hold.held(); });
}

// A press made before a frame that showed what its finger's last tap did: a tap made again at once, as in a double
// tap, whose first one may be what held.
bool PressedBeforeItsLastTapShowed(const State& state, const PointerFeed& feed) {
  const auto released = std::ranges::find(state.released_in, feed.id, &std::pair<int, std::int64_t>::first);
  return released != state.released_in.end() && feed.frame_seen < released->second;
}

// Just before a frame is drawn: the views that it shows, and whether it is the first to show what holds releases.
void FrameMade() {
  State& state = TheState();
  state.drawn = state.view;
  state.frame_drawn = Time::Frame();
  if (!AnyReleaseHeld(state)) {
    state.keeping_from = -1;
  } else if (state.keeping_from < 0) {
    state.keeping_from = state.frame_drawn;
  }
  if (!frames_shown_by_window) NoteFrameShown(state);
}

// Cancels the touches that are down where something has come in front, and forgets what came in front long ago.
void FollowFronts(State& state) {
  for (Front& front : state.fronts) {
    if (!std::exchange(front.cancels, false)) continue;
    for (Touch& touch : state.touches) {
      if (IsOver(touch) || !LandsOn(front, touch.position)) continue;
      touch.phase = TouchPhase::Canceled;
      if (std::ranges::count(state.stale, touch.id) == 0) state.stale.push_back(touch.id);
    }
  }
  const float now = Time::RealNow();
  std::erase_if(state.fronts, [&](const Front& front) {
    const bool gone = std::ranges::none_of(front.nodes, [](const Ref<Node>& node) { return static_cast<bool>(node); });
    return gone || now > std::max(front.shown_at, front.whole_at) + front.wait + Input::kLongestWaitOnBlack;
  });
  std::erase_if(state.went, [&](const Went& went) { return now > went.until + Input::kLongestWaitOnBlack; });
}

// As a hold of releases begins, the touches that are down are kept; as the last one ends, what they did meanwhile goes
// back to the head of the queue, up to the end of each touch: a press that the same finger made after it, on what
// held, is for nothing.
void KeepTouchesDown(State& state) {
  const bool keeping = AnyReleaseHeld(state);
  if (keeping && state.keeping_from < 0) state.keeping_from = Time::Frame();
  if (keeping == state.keeping) return;
  state.keeping = keeping;
  if (keeping) {
    state.kept.clear();
    for (const Touch& touch : state.touches)
      if (!IsOver(touch)) state.kept.push_back(touch.id);
    return;
  }
  std::vector<int> ended;
  std::vector<PointerFeed> back;
  for (const PointerFeed& feed : state.kept_feeds) {
    if (std::ranges::count(ended, feed.id) > 0) continue;
    back.push_back(feed);
    if (feed.phase == TouchPhase::Ended) ended.push_back(feed.id);
  }
  state.queue.insert(state.queue.begin(), back.begin(), back.end());
  state.kept.clear();
  state.kept_feeds.clear();
}

[[maybe_unused]] const bool hooked = World::AddPhaseHook(World::Phase::Layout, &FrameMade);

}  // namespace

int Input::TouchCount() { return static_cast<int>(TheState().touches.size()); }
const std::vector<Touch>& Input::Touches() { return TheState().touches; }
const Touch& Input::GetTouch(int index) { return TheState().touches.at(index); }

Vec2 Input::PointerPosition() { return TheState().pointer; }

// A system dialog takes the presses and the back key, as a phone's does: the game behind it hears neither, and only
// the dialog's own buttons answer.
bool Input::PointerPressed() {
  return !NativeAlert::IsShown() && AnyTouch([](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool Input::PointerHeld() {
  return AnyTouch([](const Touch& touch) { return !IsOver(touch); });
}

bool Input::PointerReleased() { return AnyTouch(IsOver); }

Vec2 Input::Wheel() { return TheState().current.wheel; }

bool Input::BackPressed() { return !NativeAlert::IsShown() && BackKeyFed(); }

bool Input::BackKeyFed() {
  return std::ranges::any_of(Keystrokes(), [](const Keystroke& stroke) { return stroke.key == Key::Back; });
}

const std::vector<Keystroke>& Input::Keystrokes() { return TheState().current.keystrokes; }
const std::string& Input::Composition() { return TheState().composition; }

void Input::FeedDown(int id, Vec2 position) {
  State& state = TheState();
  const bool on_black = BlackAt(position);
  state.queue.push_back(
      {TouchPhase::Began, id, position, state.shown, state.sight, on_black, Time::RealNow(), state.frame_shown});
}
void Input::FeedMove(int id, Vec2 position) { TheState().queue.push_back({TouchPhase::Moved, id, position}); }
void Input::FeedUp(int id, Vec2 position) { TheState().queue.push_back({TouchPhase::Ended, id, position}); }
void Input::FeedCancel() { TheState().queue.push_back({TouchPhase::Canceled, 0, {0, 0}}); }
void Input::FeedWheel(Vec2 notches) { TheState().fed.wheel += notches; }

void Input::FeedKey(Key key) {
  // While text is edited the back key only leaves the field; the screen behind must not close as well.
  if (key == Key::Back && TextEntryArea()) key = Key::Dismiss;
  TheState().fed.keystrokes.push_back({key, ""});
}

void Input::FeedText(std::string text) {
  TheState().composition.clear();
  TheState().fed.keystrokes.push_back({std::nullopt, std::move(text)});
}

void Input::FeedComposition(std::string text) { TheState().composition = std::move(text); }

const std::optional<Rect>& Input::TextEntryArea() { return TheState().text_entry_area; }

void Input::SetTextEntryArea(std::optional<Rect> area) {
  TheState().text_entry_area = area;
  if (!area) TheState().composition.clear();
}

void Input::HoldPressesWhile(std::function<bool()> held) { HoldPressesWhile(nullptr, std::move(held)); }

void Input::HoldPressesWhile(const void* holder, std::function<bool()> held) {
  auto& holds = TheState().holds;
  std::erase_if(holds, [holder](const Hold& hold) { return hold.holder == holder; });
  if (held) holds.push_back({.holder = holder, .held = std::move(held)});
}

void Input::HoldPressesFollowingTheirControls(const void* holder, std::function<bool()> held,
                                              std::function<std::vector<Ref<Node>>()> covers) {
  HoldPressesWhile(holder, std::move(held));
  auto& holds = TheState().holds;
  if (!holds.empty() && holds.back().holder == holder && holds.back().held) {
    holds.back().follows = true;
    holds.back().covers = std::move(covers);
  }
}

void Input::HoldReleasesWhile(const void* holder, std::function<bool()> held) {
  auto& holds = TheState().release_holds;
  std::erase_if(holds, [holder](const Hold& hold) { return hold.holder == holder; });
  if (held) holds.push_back({.holder = holder, .held = std::move(held)});
}

bool Input::PressWaits() {
  return std::ranges::any_of(TheState().queue, [](const PointerFeed& feed) { return feed.phase == TouchPhase::Began; });
}

float Input::TouchedAt() { return TheState().touched_at; }

void Input::NewView(float whole_in) {
  State& state = TheState();
  ++state.view;
  if (state.sight >= 0) state.sight_replaced_whole_at = Time::RealNow() + std::max(whole_in, 0.f);
  for (Front& front : state.fronts) {
    if (front.waits_for_screen) front.whole_at = state.sight_replaced_whole_at;
  }
}

void Input::CameInFront(std::vector<Ref<Node>> nodes, float settling, bool with_the_screen) {
  State& state = TheState();
  const float now = Time::RealNow();
  Front front{.nodes = std::move(nodes), .frame = Time::Frame()};
  // While one screen gives way to another, the one that comes shows whole only once it has faded in.
  if (with_the_screen && state.sight >= 0) {
    front.waits_for_screen = true;
    front.whole_at = state.view > state.sight ? state.sight_replaced_whole_at : std::numeric_limits<float>::infinity();
  }
  front.wait = std::max(kFirstGlance, now - state.touched_at < kQuietSeconds ? settling : 0.f);
  state.fronts.push_back(std::move(front));
}

void Input::WentFromFront(const std::vector<Ref<Node>>& nodes) {
  if (nodes.empty()) return;
  State& state = TheState();
  const Front front{.nodes = nodes};
  const auto mark = [&front](PointerFeed& feed) {
    if (feed.phase == TouchPhase::Began && LandsOn(front, feed.position)) feed.on_what_went = true;
  };
  std::ranges::for_each(state.queue, mark);
  std::ranges::for_each(state.kept_feeds, mark);
  // As a dialog comes, the second tap of a double tap is still aimed at what the first one pressed.
  const float now = Time::RealNow();
  Went went{.until = now + std::max(kFirstGlance, now - state.touched_at < kQuietSeconds ? kSettling : 0.f)};
  for (const Ref<Control>& control : World::FindAll<Control>()) {
    const Ref<Node> node = control->node();
    if (!control->CanInteract() ||
        std::ranges::none_of(nodes, [&](const Ref<Node>& in) { return in && node->IsInside(in); }))
      continue;
    if (const std::optional<Rect> rect = VisibleScreenRect(*node)) went.controls.push_back(*rect);
  }
  if (!went.controls.empty()) state.went.push_back(std::move(went));
}

bool Input::WouldMeetWhatCameInFrontTooSoon(Vec2 position) {
  const State& state = TheState();
  PointerFeed feed{TouchPhase::Began, kMouse, position, state.shown, state.sight, BlackAt(position), Time::RealNow()};
  feed.frame_seen = state.frame_shown;
  return MeetsWhatCameInFrontTooSoon(state, feed) || LandsWhereAControlWent(state, feed);
}

void Input::NoteSightLeaving(const std::vector<Ref<Node>>& curtains) {
  PointerDispatcher::NoteSightLeaving(curtains);
  State& state = TheState();
  state.sight = state.view;
  state.sight_replaced_whole_at = std::numeric_limits<float>::infinity();
  state.sight_left_at = Time::RealNow();
}
bool Input::WouldBeAimedAtWhatWent(Vec2 position) {
  const State& state = TheState();
  return IsAimedAtWhatWent(
      state, {TouchPhase::Began, kMouse, position, state.shown, state.sight, BlackAt(position), Time::RealNow()});
}

void Input::SetBlackAt(std::function<bool(Vec2)> answer) { BlackAnswer() = std::move(answer); }

void Input::SetFramesShownByWindow(bool by_window) { frames_shown_by_window = by_window; }
void Input::FrameShown() { NoteFrameShown(TheState()); }

void Input::Step() {
  State& state = TheState();
  state.current = std::exchange(state.fed, {});
  std::erase_if(state.touches, IsOver);
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {0, 0};
  }
  FollowFronts(state);
  KeepTouchesDown(state);
  // Every hold hears each step, as one may count the steps that it has seen.
  bool holding = false;
  std::vector<Ref<Node>> covers;
  bool following = false;
  for (const Hold& hold : state.holds) {
    const bool held = hold.held();
    holding = held || holding;
    if (held && hold.follows) {
      following = true;
      if (hold.covers) std::ranges::copy(hold.covers(), std::back_inserter(covers));
    }
  }
  // A press that waits on a part whose controls move notes the one it was aimed at, as the screen stands when the
  // player made it; one made on a control that was still coming into sight (a row as it wipes in, not yet hit) takes
  // it once it is there.
  if (following) {
    for (PointerFeed& feed : state.queue) {
      if (feed.phase != TouchPhase::Began || (feed.aim_taken && feed.aimed)) continue;
      feed.aim_taken = feed.follows = true;
      feed.aimed = ControlAt(feed.position, covers);
      feed.aimed_at = MiddleOf(feed.aimed);
    }
  }
  // Moves a press that followed its control to where that has gone, with the rest of its touch; false when it can no
  // longer reach it there.
  const auto follow = [&state](PointerFeed& feed) {
    if (feed.phase == TouchPhase::Canceled) {
      state.shifted.clear();
      return true;
    }
    const auto shifted = std::ranges::find(state.shifted, feed.id, &std::pair<int, Vec2>::first);
    if (feed.phase != TouchPhase::Began) {
      if (shifted == state.shifted.end() || std::exchange(feed.moved_along, true)) return true;
      feed.position += shifted->second;
      if (feed.phase == TouchPhase::Ended) state.shifted.erase(shifted);
      return true;
    }
    if (!feed.follows) return true;
    feed.follows = false;
    if (shifted != state.shifted.end()) state.shifted.erase(shifted);
    if (!feed.aimed) return false;
    const std::optional<Rect> rect = VisibleScreenRect(*feed.aimed);
    if (!rect) return false;
    const Vec2 shift = rect->center() - feed.aimed_at;
    if (ControlAt(feed.position + shift, {}) != feed.aimed) return false;
    feed.position += shift;
    state.shifted.emplace_back(feed.id, shift);
    return true;
  };
  while (!state.queue.empty() &&
         !(state.queue.front().phase == TouchPhase::Began && (holding || IsOnBlack(state.queue.front())))) {
    PointerFeed& feed = state.queue.front();
    // A press made on a frame shown before the hold began, which still waited for its frame, is kept whole; not the
    // second of a double tap whose first sent the request that holds, which falls on the blocker as it did then.
    if (state.keeping && feed.phase == TouchPhase::Began && state.keeping_from >= 0 &&
        feed.frame_seen < state.keeping_from && std::ranges::count(state.kept, feed.id) == 0 &&
        !PressedBeforeItsLastTapShowed(state, feed))
      state.kept.push_back(feed.id);
    if (state.keeping && feed.phase != TouchPhase::Canceled && std::ranges::count(state.kept, feed.id) > 0) {
      state.kept_feeds.push_back(feed);
      state.queue.pop_front();
      continue;
    }
    if (feed.phase == TouchPhase::Canceled) {
      state.kept.clear();
      state.kept_feeds.clear();
    }
    if (!follow(feed)) {
      // Its release and moves reach nothing either.
      if (std::ranges::count(state.stale, feed.id) == 0) state.stale.push_back(feed.id);
    } else if (!IsStale(state, feed) && !Apply(state, feed)) {
      break;
    }
    state.queue.pop_front();
  }
  const bool black_waits = !state.queue.empty() && IsOnBlack(state.queue.front());
  if (!holding && !black_waits && state.sight >= 0 && state.view > state.sight) {
    state.sight = -1;
    for (Front& front : state.fronts) {
      if (!std::exchange(front.waits_for_screen, false)) continue;
      front.whole_at = std::min(front.whole_at, Time::RealNow());
    }
  }
  if (!state.touches.empty()) {
    state.pointer = state.touches.front().position;
    state.touched_at = Time::RealNow();
  }
  PointerDispatcher::Step();
}

void Input::Reset() {
  TheState() = {};
  PointerDispatcher::Reset();
}

}  // namespace platform
