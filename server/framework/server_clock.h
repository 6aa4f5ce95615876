#pragma once

#include <string>

#include "server/framework/database.h"

// The server's clock runs at the computer's pace, at a distance from it that survives restarts.
namespace server::ServerClock {

// `start_time` is the option "--now", or empty. The same option as last time carries on where the clock was.
void Start(Database& db, const std::string& start_time);
// Sets the process's clock to the server's present, where it stays until the next call.
void Tick(Database& db);

}  // namespace server::ServerClock
