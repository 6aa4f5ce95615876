/*
 * Keeps the system dialogs in a queue whose front is the current one. Show adds at the back;
 * Press, Cancel and DismissAll all remove the front through CloseCurrentIf. One mutex guards the
 * queue, and button handlers run after it is released, so they may show or close alerts
 * themselves.
 */
#include "platform/device/native_alert.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/base/log.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::deque<NativeAlert> g_alerts;
std::atomic<int> g_revision;

// The condition runs with the mutex held, so it must not call back into NativeAlert. The alert is
// moved out, which keeps its handlers alive for the caller.
template <typename Condition>
std::optional<NativeAlert> CloseCurrentIf(Condition condition) {
  const std::lock_guard lock(g_mutex);
  if (g_alerts.empty() || !condition(g_alerts.front())) return std::nullopt;
  NativeAlert closed = std::move(g_alerts.front());
  g_alerts.pop_front();
  ++g_revision;
  return closed;
}

}  // namespace

void NativeAlert::Show(NativeAlert alert) {
  const std::lock_guard lock(g_mutex);
  // Only the first alert in an empty queue changes what is current. Showing A and B adds 1,
  // closing A adds 1, and closing B adds 1.
  if (g_alerts.empty()) ++g_revision;
  g_alerts.push_back(std::move(alert));
}

std::optional<NativeAlert> NativeAlert::Current() {
  const std::lock_guard lock(g_mutex);
  return g_alerts.empty() ? std::nullopt : std::optional(g_alerts.front());
}

bool NativeAlert::IsShown() {
  const std::lock_guard lock(g_mutex);
  return !g_alerts.empty();
}

int NativeAlert::Revision() { return g_revision; }

bool NativeAlert::Press(int button) {
  const std::optional<NativeAlert> closed =
      CloseCurrentIf([&](const NativeAlert& alert) { return static_cast<size_t>(button) < alert.buttons.size(); });
  if (closed && closed->buttons[button].on_click) Guard("alert button", closed->buttons[button].on_click);
  return closed.has_value();
}

bool NativeAlert::Cancel() {
  const std::optional<NativeAlert> closed = CloseCurrentIf([](const NativeAlert& alert) { return alert.cancelable; });
  if (closed && closed->on_cancel) Guard("alert cancel", closed->on_cancel);
  return closed.has_value();
}

// Runs neither button handlers nor on_cancel.
void NativeAlert::DismissAll() {
  while (CloseCurrentIf([](const NativeAlert&) { return true; })) {
  }
}

}  // namespace platform
