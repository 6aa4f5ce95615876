// What left a club's present box, and what the club sent to others.
#pragma once

#include "model/user_box.h"
#include "server/framework/database.h"

namespace server {

enum class PresentHistoryKind { Receipt = 1, Dispatch = 2 };

// Keeps one entry; empty times are now.
void RecordPresentHistory(Database& db, int user_id, PresentHistoryKind kind, UserBoxHistory entry);

}  // namespace server
