// The arena lottery's side of the arena information: its schedule in force, the number on its badge, and what the
// club has seen of it.
#include "server/handler.h"
#include "server/handlers/arena.h"

namespace server {

int ArenaGachaScheduleId(Request&) { return 0; }

int ArenaScoutBadgeCount(Request&) { return 0; }

void MarkArenaScoutRead(Request&, ArenaStanding& standing, int schedule_id) {
  standing.scout_read_schedule_id = schedule_id;
}

}  // namespace server
