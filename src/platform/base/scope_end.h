#pragma once

#include <utility>

namespace platform {

// Calls `end` when it goes out of scope, also when the task that holds it is destroyed while it waits.
//
//   const ScopeEnd remove_draft([path] { DeleteFile(path); });
template <class End>
class [[nodiscard]] ScopeEnd {
 public:
  explicit ScopeEnd(End end) : end_(std::move(end)) {}
  ScopeEnd(const ScopeEnd&) = delete;
  ScopeEnd& operator=(const ScopeEnd&) = delete;
  ~ScopeEnd() { end_(); }

 private:
  End end_;
};

}  // namespace platform
