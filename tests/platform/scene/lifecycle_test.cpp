/*
 * Drives nodes and components through whole frames and checks when their callbacks, tasks, clones
 * and scenes begin and end. A probe component appends its lifecycle calls to one global string,
 * which the fixture empties before a test, and its coroutines change a counter, so a test reads
 * the order of events from the string and the progress of a task from the number. Time moves on
 * the main thread only when a test steps the world, while work sent to the thread pool runs in
 * between. Later tests cover rectangles that follow their parent and a world pose kept through
 * reparenting.
 */
#include <atomic>

#include "platform/base/thread_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

std::string calls;

class LifeProbe : public Component {
 public:
  Ref<Node> inner;
  Ref<Node> outer;
  Event<> on_fire;
  bool sleep_on_wake = false;
  int count = 0;

  // Writes entries such as "a.wake " with a trailing space, so expected strings must end in a
  // space too.
  void Note(const char* call) { calls += node()->name + "." + call + " "; }
  void OnWake() override {
    Note("wake");
    if (sleep_on_wake) node()->SetActive(false);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnLateStep() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Count() { ++count; }
  void Throw() { throw std::runtime_error("broken handler"); }
  // The lambda reaches count through this, so Bind has to keep the component usable: the test
  // calls the reply two frames after destroying the node.
  std::function<int()> LateReply() {
    return Bind([this] { return ++count; });
  }

  Task CountAfter(float seconds) {
    co_await Seconds(seconds);
    ++count;
  }
  // Waits for a nested task in two ways, directly and through a started task's handle. From 0 the
  // count goes to 1 at once, 2 after the first wait, 3 after the second, then 30.
  Task CountTwice() {
    ++count;
    co_await CountAfter(0.25f);
    co_await StartTask(CountAfter(0.25f));
    count *= 10;
  }
  Task UnloadOwnScene() {
    co_await NextFrame();
    Scenes::Unload(node()->scene());
    // Unloading the scene does not cut the task off in mid-run: it goes on to its next co_await.
    // It is not resumed from there, or the last line would overwrite this text.
    calls = "carried on " + std::to_string(++count);
    co_await NextFrame();
    calls = "outlived its owner";
  }
  Task Fail() {
    co_await NextFrame();
    Throw();
  }
  Task CountOffThread(bool fail) {
    // The worker counts in this local, which lives in the coroutine's frame, so the component's
    // own field is touched on the main thread alone. An exception coming out of the co_await skips
    // the assignment below.
    int counted = count;
    co_await OffThread([&counted, fail](std::stop_token) {
      ++counted;
      if (fail) throw std::runtime_error("broken worker");
    });
    count = counted;
  }
  // Steps until it is stopped, counting into a local of this task.
  Task WorkUntilStopped(std::atomic<bool>* began, bool* returned) {
    int steps = 0;
    co_await OffThread([&steps, began, returned](std::stop_token stop) {
      *began = true;
      // Wakes the test blocked in began.wait(false), which needs the work to be under way before
      // it stops the task.
      began->notify_all();
      while (!stop.stop_requested()) ++steps;
      *returned = true;
    });
    ++count;
  }
  Task FailInside() {
    co_await Fail();
    ++count;
  }

  // The handler names listed here are what the tests' named handlers refer to as text, so renaming
  // a method means changing those strings as well.
  COMPONENT(LifeProbe, OPTIONAL(inner, outer, on_fire, sleep_on_wake, count), HANDLERS(Count, Throw))
};
REGISTER_COMPONENT(LifeProbe);

class Lifecycle : public WorldTest {
 protected:
  Lifecycle() { calls.clear(); }
};

TEST_F(Lifecycle, CallsComeInOrderAndDestructionWaitsForTheFrameEnd) {
  const Ref<Node> node = Node::Create("a");
  const Ref<LifeProbe> probe = node->Add<LifeProbe>();
  // Destroyed before its first frame, the node still gets its start, step and late calls, and the
  // reference holds until that frame ends.
  node->Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(calls, "a.wake a.enable a.start a.step a.late a.disable a.destroy ");
  EXPECT_FALSE(probe);
  EXPECT_THROW(node->Path(), std::runtime_error);
}

// What is kept by the number of the frame that made it, such as a frame's state of building kinds of drawing, belongs
// to the world that drew that frame: a world after a reset begins in a frame of its own.
TEST_F(Lifecycle, AWorldAfterAResetBeginsInAFrameOfItsOwn) {
  const std::int64_t last = Time::Frame();
  World::Reset();
  EXPECT_GT(Time::Frame(), last);
}

TEST_F(Lifecycle, RootThatSleepsWhileWakingHoldsBackItsChildren) {
  const Ref<Node> root = Node::Create("root");
  root->SetActive(false);
  // The root is inactive here, so adding the probe does not wake it yet and the flag can be set in
  // time.
  root->Add<LifeProbe>()->sleep_on_wake = true;
  Node::Create("child", root)->Add<LifeProbe>();
  calls.clear();
  root->SetActive(true);
  // The root fell asleep inside its own wake, so neither its enable nor any call of the child may
  // follow. Exchange also empties the record for the next check.
  EXPECT_EQ(std::exchange(calls, ""), "root.wake ");
  root->SetActive(true);
  EXPECT_EQ(calls, "root.enable child.wake child.enable ");
}

TEST_F(Lifecycle, CopyOfALiveTreePointsInnerReferencesAndHandlersAtItself) {
  const Ref<Node> root = Node::Create("root"), other = Node::Create("other");
  const Ref<LifeProbe> probe = root->Add<LifeProbe>();
  probe->inner = Node::Create("child", root);
  probe->outer = other;
  // The handler names the original probe. Cloning must turn it to the copy, as the counts 0 and 1
  // show, while outer, which lies outside the tree, keeps its target.
  probe->on_fire.named_handlers.push_back({probe, "Count"});
  const Ref<Node> copy = root->Clone();
  const Ref<LifeProbe> copied = copy->Get<LifeProbe>();
  copied->on_fire.Invoke();
  EXPECT_EQ(copy->name, "root(Clone)");
  EXPECT_TRUE(copied->inner == copy->Find("child") && copied->outer == other);
  EXPECT_EQ(std::pair(probe->count, copied->count), std::pair(0, 1));
}

TEST_F(Lifecycle, BoundCallbackOutlivesItsComponent) {
  const Ref<Node> node = Node::Create("a");
  const std::function<int()> reply = node->Add<LifeProbe>()->LateReply();
  node->Destroy();
  Step(2);
  EXPECT_EQ(reply(), 1);
}

TEST_F(Lifecycle, TasksRunAtOnceNestAndEndWithTheirNode) {
  const Ref<LifeProbe> probe = Node::Create("a")->Add<LifeProbe>();
  const TaskHandle task = probe->StartTask(probe->CountTwice());
  EXPECT_EQ(probe->count, 1);
  StepSeconds(0.25f);
  EXPECT_EQ(probe->count, 2);
  StepSeconds(0.3f);
  EXPECT_EQ(probe->count, 30);
  EXPECT_FALSE(task);

  probe->StartTask(probe->CountAfter(0.1f));
  // Switching the node off ends the waiting task, and switching it on does not revive it: the
  // count stays 30 instead of reaching 31.
  probe->node()->SetActive(false);
  probe->node()->SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(probe->count, 30);
}

TEST_F(Lifecycle, WorkOffThreadHoldsItsTaskUntilDoneAndHandsOnItsException) {
  const ExpectedError failed("broken worker");
  const Ref<LifeProbe> probe = Node::Create("a")->Add<LifeProbe>();
  const TaskHandle task = probe->StartTask(probe->CountOffThread(false));
  const TaskHandle failing = probe->StartTask(probe->CountOffThread(true));
  // Both workers have finished after this, yet the count is still 0, because the tasks resume in a
  // step and not on the worker's thread.
  ThreadPool::Shared().WaitUntilIdle();
  EXPECT_EQ(probe->count, 0);
  Step();
  EXPECT_EQ(probe->count, 1);
  EXPECT_FALSE(task || failing);
}

TEST_F(Lifecycle, WorkOffThreadEndsWithItsTask) {
  constexpr int kSharedThreads = 8;
  ThreadPool::Shared().WaitUntilIdle();
  const Ref<LifeProbe> probe = Node::Create("a")->Add<LifeProbe>();
  std::atomic<bool> began = false;
  bool returned = false;
  const TaskHandle running = probe->StartTask(probe->WorkUntilStopped(&began, &returned));
  began.wait(false);
  // Stop must block until the worker has returned: the worker writes to locals of this test and of
  // the coroutine, and returned is a plain bool that is read next.
  running.Stop();
  EXPECT_TRUE(returned) << "the end waits for work under way";

  // Work queued behind busy threads never begins.
  std::atomic<bool> release = false;
  // The blockers must occupy all the pool's threads, so their number may not be below the pool's
  // size; otherwise the work queued next could begin.
  for (int thread = 0; thread < kSharedThreads; ++thread) ThreadPool::Shared().Run([&release] { release.wait(false); });
  began = returned = false;
  probe->StartTask(probe->WorkUntilStopped(&began, &returned)).Stop();
  release = true;
  release.notify_all();
  // Draining the queue first makes the check below mean "never began" rather than "not yet". It
  // also lets the blockers finish before release, which they hold by reference, goes away.
  ThreadPool::Shared().WaitUntilIdle();
  EXPECT_FALSE(began);
  Step();
  EXPECT_EQ(probe->count, 0);
}

TEST_F(Lifecycle, HeldSceneLoadsWhenAllowedAndItsTaskMayUnloadIt) {
  Scenes::SetCatalog({"", "LayoutTest/Stage"});
  const auto load = Scenes::Load(1);
  load->allow_activation = false;
  Step(5);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(World::Find("Stage"));
  load->allow_activation = true;
  Step();
  const Ref<LifeProbe> probe = World::Find("Stage/Child")->Add<LifeProbe>();
  probe->StartTask(probe->UnloadOwnScene());
  Step(3);
  EXPECT_EQ(calls, "carried on 1");
  EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Lifecycle, ExceptionEndsOnlyTheHandlerOrTaskThatThrew) {
  const ExpectedError in_handler("LifeProbe.Throw: broken handler"), in_task("a task of");
  const Ref<LifeProbe> probe = Node::Create("a")->Add<LifeProbe>();
  // Throw stands first, so that Count running after it proves the exception did not stop the list.
  // That gives 1; FailInside adds nothing and CountAfter makes it 2.
  probe->on_fire.named_handlers = {{probe, "Throw"}, {probe, "Count"}};
  probe->on_fire.Invoke();
  probe->StartTask(probe->FailInside());
  probe->StartTask(probe->CountAfter(0.1f));
  StepSeconds(0.2f);
  EXPECT_EQ(probe->count, 2);
}

TEST_F(Lifecycle, RectanglesFollowTheirParentAndWorldPoseSurvivesReparenting) {
  const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child", parent);
  child->FillParent();
  child->SetOffsets({10, 0}, {0, -20});
  parent->SetSize({200, 100});
  // The offsets take 10 from the left and 20 from the top: 200 - 10 = 190 and 100 - 20 = 80. The
  // edges are then -90 to 100 and -50 to 30, which puts the centre at (5, -10).
  EXPECT_EQ(child->size(), Vec2(190, 80));
  EXPECT_EQ(child->Position(), Vec3(5, -10, 0));

  const Ref<Node> turned = Node::Create("turned"), ball = Node::Create("ball");
  turned->SetLocalEuler({20, 90, 0});
  turned->SetLocalScale(Vec3(2));
  ball->SetPosition({1, 2, 3});
  ball->SetParent(turned, Keep::WorldPose);
  EXPECT_LT(glm::distance(ball->Position(), Vec3(1, 2, 3)) + glm::distance(ball->Forward(), Vec3(0, 0, 1)), 1e-4f);
  EXPECT_LT(glm::distance(turned->Euler(), Vec3(20, 90, 0)), 1e-2f);
}

}  // namespace
}  // namespace platform
