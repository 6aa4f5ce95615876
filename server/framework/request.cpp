/*
 * Ties a request to the club it acts for and turns failed JSON reads into a plain false.
 */
#include "server/framework/request.h"

#include "platform/base/json_mapper.h"
#include "server/club/club.h"

namespace server {

Request::Request(Database& db, Json body, std::string device)
    : db(db), body(std::move(body)), device(std::move(device)) {}

Request::~Request() = default;

Club& Request::club() {
  Require(club_, StatusCode::SESSION_ERROR);
  return *club_;
}

void Request::ActAs(int user_id) {
  // `path` must be set before this call, as the present reason is derived from it.
  club_ = std::make_unique<Club>(db, user_id);
  club_->MakeCurrent();
  club_->present_reason = Club::PresentReasonOf(path);
}

// Returning false lets `Read` pick the status of its Refusal.
bool Request::ReadExactly(const Json& json, platform::Value into) {
  try {
    platform::ReadJson(json, into, platform::JsonKeys::Required, platform::JsonNumbers::Exact);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace server
