/*
 * Steps the world one frame at a time and searches its tree of nodes. Step moves the clocks in
 * `now` forward and then runs the phases in a fixed order, from posted work and scene loads to
 * drawing, end-of-frame tasks and destruction; Time and Lifecycle read the same clocks. Post hands
 * work over under a mutex, to be run at the start of the next step. The searches share one
 * depth-first walk, CollectNodes, and differ in the test that they give it.
 */
#include "platform/scene/world.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

// A long stall must not make everything jump, or run hundreds of fixed steps.
constexpr float kLongestFrame = 1 / 3.f;

// The running totals are doubles, so that small deltas still add up exactly enough after hours.
// `fixed` is how far the fixed steps have come and trails `scaled` by less than one step after
// each frame.
struct FrameTime {
  double scaled = 0;
  double real = 0;
  double fixed = 0;
  double scene_load = 0;
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  // When the frame being stepped began, by the steady clock; empty between frames.
  std::optional<std::chrono::steady_clock::time_point> stepping_since;
} now;
// Read from other threads too: the one that the drawing context is lent to marks the pictures that it binds.
std::atomic<int64_t> frame_number = 0;

std::mutex posted_mutex;
std::vector<std::function<void()>>& posted = *new std::vector<std::function<void()>>;

std::vector<void (*)()>& HooksOf(World::Phase phase) {
  // Made on first use, so a hook can be added while other statics are still being initialised.
  static std::array<std::vector<void (*)()>, 3> hooks;
  return hooks[static_cast<int>(phase)];
}

void RunHooks(World::Phase phase) {
  for (auto hook : HooksOf(phase)) Guard("the engine", hook);
}

std::vector<std::function<void()>> TakePosted() {
  std::lock_guard lock(posted_mutex);
  // Empties the list under the lock and lets the caller run the work outside it. Work that posts
  // more does not deadlock; the addition runs in the next step.
  return std::exchange(posted, {});
}

void RunFixedSteps() {
  // Time::Delta() gives the length of a fixed step inside the loop and the frame's own again after
  // it. Time left over stays for the next frame: with a step of 0.02, a gap of 0.05 runs two and
  // leaves 0.01.
  const float frame_delta = std::exchange(now.delta, Time::kFixedDelta);
  for (; now.fixed + Time::kFixedDelta <= now.scaled; now.fixed += Time::kFixedDelta) {
    Lifecycle::RunPhase(&Component::OnFixedStep);
    RunHooks(World::Phase::Physics);
  }
  now.delta = frame_delta;
}

using NodeTest = std::function<bool(Node&)>;

void CollectNodes(const std::vector<std::shared_ptr<Node>>& nodes, Include include, const NodeTest& test, size_t limit,
                  std::vector<Ref<Node>>& found) {
  for (const auto& node : nodes) {
    if (found.size() >= limit) return;
    // Leaves out the whole subtree as well, since nothing below an inactive node is active.
    if (include == Include::ActiveOnly && !node->IsActiveInTree()) continue;
    if (test(*node)) found.emplace_back(node.get());
    CollectNodes(node->raw_children(), include, test, limit, found);
  }
}

std::vector<Ref<Node>> NodesWhere(const NodeTest& test, Include include = Include::ActiveOnly,
                                  size_t limit = SIZE_MAX) {
  std::vector<Ref<Node>> found;
  CollectNodes(Lifecycle::Roots(), include, test, limit, found);
  return found;
}

template <class F>
void TellAll(std::string_view what, F tell) {
  for (const Ref<Component>& component : World::FindAll<Component>()) {
    // The list is made beforehand, so a component may be gone by its turn because of an earlier
    // call.
    if (component && component->HasWoken()) Guard(what, [&] { tell(*component); });
  }
}

}  // namespace

float Time::Delta() { return now.delta; }
float Time::RealDelta() { return now.real_delta; }
float Time::Now() { return static_cast<float>(now.scaled); }
float Time::RealNow() { return static_cast<float>(now.real); }
float Time::SinceSceneLoad() { return static_cast<float>(now.scaled - now.scene_load); }
int64_t Time::Frame() { return frame_number.load(std::memory_order_relaxed); }
double Time::SinceFrameStart() {
  if (!now.stepping_since) return 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - *now.stepping_since).count();
}
float Time::Scale() { return now.scale; }
// Zero stops scaled time, and with it the fixed steps, while real time goes on.
void Time::SetScale(float scale) { now.scale = std::max(scale, 0.f); }

void Lifecycle::NoteSceneLoad() { now.scene_load = now.scaled; }
double Lifecycle::ScaledSeconds() { return now.scaled; }
double Lifecycle::RealSeconds() { return now.real; }

void World::Step(float real_delta, const std::function<void()>& draw) {
  now.stepping_since = std::chrono::steady_clock::now();
  frame_number.fetch_add(1, std::memory_order_relaxed);
  now.real_delta = real_delta;
  // The limit applies before the scale: a stall of 2 seconds at scale 0.5 moves scaled time by 1/6
  // second, but real time by the full 2.
  now.delta = std::min(real_delta, kLongestFrame) * now.scale;
  now.real += now.real_delta;
  now.scaled += now.delta;

  for (const auto& work : TakePosted()) Guard("posted work", work);
  Lifecycle::StepSceneLoads();
  RunHooks(Phase::Input);
  RunFixedSteps();
  Lifecycle::RunPhase(&Component::OnStep);
  Lifecycle::ResumeTasks(Wait::For::Frame);
  Lifecycle::RunPhase(&Component::OnAnimate);
  Lifecycle::RunPhase(&Component::OnLateStep);
  RunHooks(Phase::Layout);
  if (draw) Guard("drawing", draw);
  Lifecycle::ResumeTasks(Wait::For::EndOfFrame);
  Lifecycle::DestroyDue();
  now.stepping_since.reset();
}

void World::Pause(bool paused) {
  TellAll("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void World::Quit() {
  TellAll("OnQuit", [](Component& component) { component.OnQuit(); });
  Reset();
}

// The count of frames goes on, and the world that comes after begins in a frame of its own: what is kept by the frame
// that it was made or drawn in, such as a picture's sizes or a frame's budget and state of building kinds of drawing,
// is never taken for a frame of that world.
void World::Reset() {
  // Comes first, so that whatever the dying nodes post or read from the clocks is dealt with
  // before the lines below clear it.
  Lifecycle::DestroyEverything();
  Lifecycle::ForgetScenes();
  // The work taken is dropped without being run.
  TakePosted();
  now = {};
  frame_number.fetch_add(1, std::memory_order_relaxed);
}

bool World::AddPhaseHook(Phase phase, void (*hook)()) { return HooksOf(phase).push_back(hook), true; }

void World::Post(std::function<void()> work) {
  std::lock_guard lock(posted_mutex);
  posted.push_back(std::move(work));
}

std::vector<Ref<Node>> World::Roots() {
  std::vector<Ref<Node>> roots;
  for (const auto& root : Lifecycle::Roots()) roots.emplace_back(root.get());
  return roots;
}

Ref<Node> World::Find(std::string_view path) {
  const bool from_root = path.starts_with('/');
  if (from_root) path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  // "/Menu/Title" splits into "Menu" and "Title". For a plain "Menu" the min keeps the start
  // within the string, and the rest is empty.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Ref<Node> result;
  // Stores its find in `result` as it tests. A node with the right name but no active end below it
  // gives false, so the search goes on to others of that name.
  const auto leads_there = [&](Node& node) {
    if (node.name != first || (from_root && node.raw_parent())) return false;
    const Ref<Node> end = node.Find(rest);
    if (end && end->IsActiveInTree()) result = end;
    return static_cast<bool>(result);
  };
  NodesWhere(leads_there, Include::ActiveOnly, 1);
  return result;
}

std::vector<Ref<Node>> World::FindAllNamed(std::string_view name, Include include) {
  return NodesWhere([name](Node& node) { return node.name == name; }, include);
}

bool World::Send(std::string_view node_name, std::string_view handler, std::string_view argument) {
  const Ref<Node> node = Find(node_name);
  return node && node->Send(handler, argument);
}

std::vector<Component*> World::Collect(Node::Test test, Include include, size_t limit) {
  std::vector<Component*> found;
  const auto gather = [&](Node& node) {
    const size_t before = found.size();
    for (const auto& component : node.raw_components()) {
      if (test(component.get())) found.push_back(component.get());
    }
    // Tells the walk that this node counts, so `limit` is a number of nodes and not of components:
    // with a limit of 1, a node with two matches gives both.
    return found.size() > before;
  };
  NodesWhere(gather, include, limit);
  return found;
}

}  // namespace platform
