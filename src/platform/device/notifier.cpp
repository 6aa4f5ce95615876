/*
 * Holds reminders by id until they fall due, then turns them into alerts. ShowDue does this from a
 * hook on the Input phase of World, and once more from Cancel.
 */
#include "platform/device/notifier.h"

#include "platform/device/native_alert.h"
#include "platform/device/stand_in.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

std::map<int, Notifier::Reminder>& Reminders() { return StandIn::State<std::map<int, Notifier::Reminder>>(); }

void ShowDue() {
  // Alerts queue in order of id, not of due time, since the map is walked by key. A reminder due
  // exactly now is shown.
  std::erase_if(Reminders(), [](const auto& entry) {
    const Notifier::Reminder& reminder = entry.second;
    if (reminder.due > DateTime::UtcNow()) return false;
    NativeAlert::Show({reminder.title, reminder.message, {{"OK"}}, true});
    return true;
  });
}

// Initialising this constant is what installs the hook; the value itself is not read.
[[maybe_unused]] const bool hooked = World::AddPhaseHook(World::Phase::Input, &ShowDue);

}  // namespace

void Notifier::Schedule(int id, const std::string& title, const std::string& message, int64_t seconds) {
  // With zero or negative seconds it is due at the next check.
  Reminders()[id] = {title, message, DateTime::UtcNow().AddSeconds(static_cast<double>(seconds))};
}

void Notifier::Cancel(int id) {
  // A minimised window may run no frames, and a phone would have shown these in the meantime.
  ShowDue();
  Reminders().erase(id);
}

std::map<int, Notifier::Reminder> Notifier::Pending() { return Reminders(); }

}  // namespace platform
