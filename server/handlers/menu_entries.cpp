// What the menu asks before it opens a feature, for the features that keep no state here: a club that has not taken
// part in any of them. A feature's own file takes its handler over.
#include "server/handler.h"

namespace server {
namespace {

void ReplyNone(Request& request, std::initializer_list<const char*> keys) {
  for (const char* key : keys) request.Reply(key, Json());
}

void ReplyZero(Request& request, std::initializer_list<const char*> keys) {
  for (const char* key : keys) request.Reply(key, 0);
}

}  // namespace

API_HANDLER(GetTeacherDisciples) {
  ReplyNone(request, {"student_users", "spread_time", "teacher_user", "re_studied_time", "cheering_history"});
  ReplyZero(request, {"student_count", "student_graduate_count", "student_total_count"});
}

}  // namespace server
