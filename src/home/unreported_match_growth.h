#pragma once

#include <functional>

#include "platform/scene/task.h"

// A match's save that made the club or its footballers grow, or that granted items or reached cup campaigns, is kept on
// the device until its result has reported the level-ups and shown the rest. When the game closed first, they are
// reported at the next log-in, before the first screen, as every deal whose answer the game missed is: from what the
// club and the footballers were before the match to what they are now, then the items, then the campaigns. Each part of
// the note is forgotten once its windows have been in sight, so that it is told once, and again at the next start when
// the game closed while they came in; a report cut short by a screen that goes on leaves the rest for the next.
namespace UnreportedMatchGrowth {

// Whether a note waits.
bool Any();
// Ends once the player has read the whole report, at once when nothing waits. `goes_on` says whether the screen that
// tells it is still the one in sight; the items and the campaigns are shown only while it is.
platform::Task Report(std::function<bool()> goes_on = [] { return true; });

}  // namespace UnreportedMatchGrowth
