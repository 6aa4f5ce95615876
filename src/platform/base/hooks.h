// The moments at which a higher layer takes part in what a lower one does, and the questions that it answers, without
// the lower layer including its header. The lower layer declares the hook and runs it; the feature's .cpp adds itself:
//
//   using OnReturnToTitle = Hook<struct ReturnToTitle, bool>;   // In the lower layer's header.
//   OnReturnToTitle::Run(is_maintenance);                       // Where it happens.
//   HOOK(OnReturnToTitle, bool is_maintenance) { ... }          // In the feature's .cpp, at namespace scope.
//
//   using IsTopScreen = Answer<struct TopScreen, bool>;         // A question that one feature answers.
//   ANSWER(IsTopScreen, bool) { return ...; }                   // It is asked as IsTopScreen::Ask().
//
// Every function added to a hook runs, in no order that may be relied on. A question that nothing answers gets the
// result's default value, and one that two files answer fails at the start.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

template <class Tag, class... Args>
struct Hook {
  using Function = void (*)(Args...);

  static bool Add(Function function) {
    Functions().push_back(function);
    return true;
  }
  static void Run(Args... args) {
    for (const Function function : Functions()) function(args...);
  }

 private:
  static std::vector<Function>& Functions() {
    static std::vector<Function> functions;
    return functions;
  }
};

template <class Tag, class Result, class... Args>
struct Answer {
  using Function = Result (*)(Args...);

  static bool Add(Function function) {
    if (Slot()) throw std::logic_error("a question of the lower layers is answered twice");
    Slot() = function;
    return true;
  }
  static Result Ask(Args... args) {
    if (Slot()) return Slot()(args...);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }

 private:
  static Function& Slot() {
    static Function function = nullptr;
    return function;
  }
};

#define HOOK(hook, ...)                                                                                     \
  static void PLATFORM_HOOK_UNIQUE(hooked)(__VA_ARGS__);                                                    \
  [[maybe_unused]] static const bool PLATFORM_HOOK_UNIQUE(added) = hook::Add(PLATFORM_HOOK_UNIQUE(hooked)); \
  static void PLATFORM_HOOK_UNIQUE(hooked)(__VA_ARGS__)
#define ANSWER(hook, Result, ...)                                                                           \
  static Result PLATFORM_HOOK_UNIQUE(answer)(__VA_ARGS__);                                                  \
  [[maybe_unused]] static const bool PLATFORM_HOOK_UNIQUE(added) = hook::Add(PLATFORM_HOOK_UNIQUE(answer)); \
  static Result PLATFORM_HOOK_UNIQUE(answer)(__VA_ARGS__)
#define PLATFORM_HOOK_UNIQUE(name) PLATFORM_HOOK_JOIN(name, __LINE__)
#define PLATFORM_HOOK_JOIN(name, line) PLATFORM_HOOK_JOIN_NOW(name, line)
#define PLATFORM_HOOK_JOIN_NOW(name, line) name##_at_line_##line
