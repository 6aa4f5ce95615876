#pragma once

#include <functional>

#include "core/singleton.h"

namespace Sys {

// Runs heavy work off the main thread and carries its results back. The root scene places it.
class ThreadManager : public Singleton<ThreadManager> {
 public:
  using Step = std::function<void()>;

  // `end` runs on the main thread once the work has returned, and not at all when it throws.
  static void Run(Step work, Step end = nullptr);
  // Runs in the manager's next step. Safe on any thread.
  static void RunOnMainThread(Step step);

  void OnStep() override;
  void OnDestroy() override;

  int MaxThreadCount = 8;

  COMPONENT(ThreadManager, FIELDS(MaxThreadCount))
};

}  // namespace Sys
