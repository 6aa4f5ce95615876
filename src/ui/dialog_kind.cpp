/*
 * Keeps one table of places for normal dialogs and one for raised ones, filled by the registration
 * macros and read by kind.
 */
#include "ui/dialog_kind.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace {

// Kind stands last in the enum, so its value is the number of real kinds.
constexpr size_t kKinds = static_cast<size_t>(DialogKind::Kind);

struct Places {
  std::array<std::optional<DialogPlace>, kKinds> normal, raised;
};

// Filled before main, from every dialog's file.
Places& Registered() {
  // Built on first use, so registrations work whatever order the files are initialised in.
  static Places places;
  return places;
}

}  // namespace

namespace dialog_kinds {

size_t Count() { return kKinds; }

DialogPlace PlaceOf(DialogKind kind, bool raised) {
  const auto slot = static_cast<size_t>(kind);
  if (slot >= kKinds) return {};
  const Places& places = Registered();
  // A raised dialog without its own place falls back to the normal one, then to the default.
  if (raised && places.raised[slot]) return *places.raised[slot];
  return places.normal[slot].value_or(DialogPlace{});
}

bool Register(DialogKind kind, DialogPlace place, bool raised) {
  const auto slot = static_cast<size_t>(kind);
  if (slot >= kKinds) throw std::logic_error("a dialog place for no kind");
  auto& entry = (raised ? Registered().raised : Registered().normal)[slot];
  if (entry) throw std::logic_error("two places for the dialog kind " + platform::EnumName(kind));
  entry = place;
  return true;
}

}  // namespace dialog_kinds
