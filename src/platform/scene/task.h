#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace platform {

struct TaskState;

// What a task waits for. `co_await` one of the functions below, another Task (which runs inside this one, and whose
// exception arrives here), or the TaskHandle of a task that runs elsewhere.
struct Wait {
  enum class For { Frame, Seconds, RealSeconds, EndOfFrame, Condition };
  For what = For::Frame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return what == For::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
// Asked at once and then every frame. The lambda lives inside the task, so it may capture `this` and locals.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// A started task. Tests true while it runs.
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(std::nullptr_t) {}
  explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // A task that stops itself carries on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<TaskState> state_;
};

// Long work, written as a coroutine. It does nothing until it is given to Component::StartTask or awaited.
// Take parameters by value, and never make one from a capturing lambda.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Finish {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    promise_type() = default;
    // A member function of a component, or of anything shared_from_this, keeps its object's memory alive.
    template <class Self, class... Args>
      requires requires(Self& self) { self.weak_from_this(); }
    promise_type(Self& self, Args&...) : keep_alive(self.weak_from_this().lock()) {}

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::shared_ptr<const void> keep_alive;
    std::coroutine_handle<> parent;
    std::exception_ptr error;
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&& other) noexcept;
  ~Task();

  bool await_ready() const { return !handle_ || handle_.done(); }
  void await_suspend(std::coroutine_handle<> parent) const;
  void await_resume() const;

 private:
  friend struct TaskState;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Runs `work` on a worker thread and goes on in the first frame after it is done, for loading that would hold up
// frames; its exception arrives here. When the task that waits for it ends first, `stop` is requested, work that has
// not begun never does, and the ending waits for work under way to return: nothing that it does outlasts its task. So
// long work looks at `stop` between its steps, and no work waits for the main thread.
Task OffThread(std::function<void(std::stop_token stop)> work);

}  // namespace platform

using platform::Task;
