/*
 * Runs coroutines as tasks, a stretch at a time between waits. StartTask wraps a Task in a
 * TaskState and resumes it at once up to its first wait; ResumeTasks later resumes those whose
 * wait is due in the given phase. While a task runs, `current` points to its state, and the
 * awaiters use it to record a wait or to move `innermost` into a nested task and back to its
 * parent. OffThread uses the same waits to follow work on a pool thread.
 */
#include "platform/scene/task.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/base/log.h"
#include "platform/base/scope_end.h"
#include "platform/base/thread_pool.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"

namespace platform {

// One started task, with the chain of tasks that it is waiting inside.
struct TaskState {
  std::shared_ptr<Object> owner;
  Task root;
  std::coroutine_handle<> innermost;
  Wait wait;
  double deadline = 0;
  int64_t wait_frame = 0;
  // True while the coroutine or its wait condition is on the stack. End must not destroy the frame
  // then, so it only marks the task.
  bool executing = false;
  bool go_on = false;
  bool ended = false;

  TaskState(Component& component, Task task)
      : owner(component.shared_from_this()), root(std::move(task)), innermost(root.handle_) {}

  bool IsDue(Wait::For phase);
  void Resume();
  void End();
  void Fail(const std::exception& error);
};

namespace {

std::vector<std::shared_ptr<TaskState>>& tasks = *new std::vector<std::shared_ptr<TaskState>>;
TaskState* current = nullptr;

}  // namespace

bool TaskState::IsDue(Wait::For phase) {
  if (ended || executing) return false;
  if (wait.what == Wait::For::EndOfFrame) return wait.what == phase;
  // A wait is not tested in the frame that it began in: one begun in frame 10 is first tested in
  // frame 11. EndOfFrame is handled above, so it can be met in its own frame.
  if (phase != Wait::For::Frame || wait_frame == Time::Frame()) return false;
  if (wait.what == Wait::For::Seconds) return Lifecycle::ScaledSeconds() >= deadline;
  if (wait.what == Wait::For::RealSeconds) return Lifecycle::RealSeconds() >= deadline;
  if (wait.what == Wait::For::Frame) return true;
  bool due = false;
  // The condition may stop its own task. With this set, End leaves `wait` alone until the call has
  // returned, and the End below finishes the job.
  executing = true;
  try {
    due = wait.condition();
  } catch (const std::exception& error) {
    Fail(error);
  }
  executing = false;
  if (ended) End();
  return due && !ended;
}

// Entering and leaving nested tasks comes back to this loop, so the stack does not grow with their number.
void TaskState::Resume() {
  // A running task can start another one, so the outer task is put back afterwards.
  TaskState* const outer = std::exchange(current, this);
  executing = true;
  // One nested task that finishes without waiting takes three passes: the parent up to its
  // co_await, the nested task, then the parent again.
  for (go_on = true; std::exchange(go_on, false);) innermost.resume();
  executing = false;
  current = outer;
  try {
    if (root.handle_.done()) root.await_resume();
  } catch (const std::exception& error) {
    Fail(error);
  }
  if (ended || root.handle_.done()) End();
}

void TaskState::Fail(const std::exception& error) {
  const Object& component = *owner;
  LogException("a task of " + TypeName(typeid(component)), error);
  ended = true;
}

void TaskState::End() {
  ended = true;
  if (executing) return;
  wait = {};
  // Destroys the coroutine frame with its locals, among them any nested Task held there.
  root = {};
}

TaskHandle Lifecycle::StartTask(Component& owner, Task task) {
  if (task.await_ready()) return {};
  const auto state = tasks.emplace_back(std::make_shared<TaskState>(owner, std::move(task)));
  std::erase_if(owner.tasks_, [](const TaskHandle& handle) { return !handle; });
  owner.tasks_.emplace_back(state);
  state->Resume();
  return TaskHandle(state);
}

void Lifecycle::ResumeTasks(Wait::For phase) {
  // A copy, because a resumed task may start others and so grow `tasks`.
  for (const auto& task : std::vector(tasks)) {
    if (task->IsDue(phase)) task->Resume();
  }
  std::erase_if(tasks, [](const auto& task) { return task->ended && !task->executing; });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  current->innermost = waiting;
  current->deadline = seconds + (what == For::Seconds ? Lifecycle::ScaledSeconds() : Lifecycle::RealSeconds());
  current->wait_frame = Time::Frame();
  current->wait = *this;
}

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::For::Seconds, seconds}; }
Wait RealSeconds(float seconds) { return {Wait::For::RealSeconds, seconds}; }
Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

bool TaskHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void TaskHandle::Stop() const {
  if (const auto state = state_.lock(); state && !state->ended) state->End();
}

Wait TaskHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

Task& Task::operator=(Task&& other) noexcept {
  // The old handle ends up in `replaced` and is destroyed on return. Assigning a task to itself
  // keeps its handle.
  const Task replaced(std::exchange(handle_, std::exchange(other.handle_, nullptr)));
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

void Task::await_suspend(std::coroutine_handle<> parent) const {
  handle_.promise().parent = parent;
  current->innermost = handle_;
  current->go_on = true;
}

void Task::await_resume() const {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Task::Finish::await_suspend(Handle finished) const noexcept {
  current->innermost = finished.promise().parent;
  current->go_on = current->innermost != nullptr;
}

namespace {

// What a work on a worker thread shares with the task that waits for it.
struct OffThreadWork {
  enum class Stage { Queued, Running, Done };

  // False when the waiting task has ended already.
  bool Begin() {
    // The lock makes the test and the change of stage one step, so StopAndWait sees either work
    // that will never begin or work that it has to wait for.
    const std::lock_guard lock(mutex);
    if (stop.stop_requested()) return false;
    stage = Stage::Running;
    return true;
  }
  void End() {
    {
      const std::lock_guard lock(mutex);
      stage = Stage::Done;
    }
    ended.notify_all();
  }
  void StopAndWait() {
    std::unique_lock lock(mutex);
    stop.request_stop();
    ended.wait(lock, [this] { return stage != Stage::Running; });
  }

  std::mutex mutex;
  std::condition_variable ended;
  // Atomic because the waiting task reads it without the mutex. `error` is written before Done is
  // stored, so it can be read once Done is seen.
  std::atomic<Stage> stage = Stage::Queued;
  std::stop_source stop;
  std::exception_ptr error;
};

}  // namespace

Task OffThread(std::function<void(std::stop_token stop)> work) {
  const auto shared = std::make_shared<OffThreadWork>();
  ThreadPool::Shared().Run([work = std::move(work), shared] {
    if (!shared->Begin()) return;
    try {
      work(shared->stop.get_token());
    } catch (...) {
      shared->error = std::current_exception();
    }
    shared->End();
  });
  // Also runs when the suspended coroutine is destroyed, which is how ending the task reaches the
  // worker. After a normal finish the stage is Done and it returns at once.
  const ScopeEnd stop_and_wait([&off = *shared] { off.StopAndWait(); });
  // Not at once, however quick the work.
  co_await NextFrame();
  co_await Until([shared] { return shared->stage == OffThreadWork::Stage::Done; });
  if (shared->error) std::rethrow_exception(shared->error);
}

}  // namespace platform
