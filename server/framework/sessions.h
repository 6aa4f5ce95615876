#pragma once

#include <string>

#include "server/framework/database.h"

namespace server::Sessions {

// Ends the user's earlier session, and returns the new one's id. It is good on that device only.
std::string Open(Database& db, int user_id, const std::string& device);
void Close(Database& db, int user_id);
// Ends every user's session.
void CloseAll(Database& db);
// 0 for an unknown session, or one of another device.
int UserOf(Database& db, const std::string& session_id, const std::string& device);

}  // namespace server::Sessions
