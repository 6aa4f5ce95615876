#pragma once

#include <string>

#include "server/framework/database.h"

// The server's clock runs at the computer's pace, at a distance from it that survives restarts.
namespace server::ServerClock {

// `start_time` is the option "--now", or empty. The same option as last time carries on where the clock was.
// `for_journeys` (the option "--control") lets spent match points come back only as the control "clock" moves the
// clock, so that what a journey finds does not hang on how long the machine takes to play it.
void Start(Database& db, const std::string& start_time, bool for_journeys);
// Sets the process's clock to the server's present, where it stays until the next call.
void Tick(Database& db);
// In seconds, the time by which spent match points come back: the server's, or for journeys the clock's moves alone.
int64_t RecoveryTime(Database& db);

}  // namespace server::ServerClock
