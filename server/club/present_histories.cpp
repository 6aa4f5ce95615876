/*
 * Appends one row to present_histories for each call, with empty times filled in first.
 */
#include "server/club/present_histories.h"

#include "server/framework/environment.h"
#include "server/framework/registry.h"

namespace server {
namespace {

SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS present_histories (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, kind INTEGER NOT NULL,
    present_reason_id INTEGER NOT NULL, send_user_id INTEGER NOT NULL, send_club_name TEXT NOT NULL,
    target_type INTEGER NOT NULL, target_value INTEGER NOT NULL, cnt INTEGER NOT NULL, receive_type INTEGER NOT NULL,
    send_type INTEGER NOT NULL, created TEXT NOT NULL, present_receive_time TEXT NOT NULL,
    present_send_time TEXT NOT NULL))");

}  // namespace

void RecordPresentHistory(Database& db, int user_id, PresentHistoryKind kind, UserBoxHistory entry) {
  // Read once, so that times left empty in one entry are equal.
  const std::string now = DateText();
  // `entry` is the function's own copy, so filling it leaves the caller's as it was.
  for (std::string* time : {&entry.created, &entry.present_receive_time, &entry.present_send_time}) {
    if (time->empty()) *time = now;
  }
  // The NULL lets SQLite number the row. The values have no column names, so they must follow the
  // order of the table above.
  db.Run("INSERT INTO present_histories VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", user_id,
         static_cast<int>(kind), entry.present_reason_id, entry.send_user_id, entry.send_club_name, entry.target_type,
         entry.target_value, entry.cnt, entry.receive_type, entry.send_type, entry.created, entry.present_receive_time,
         entry.present_send_time);
}

}  // namespace server
