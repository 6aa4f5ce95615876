#pragma once

#include <memory>

#include "api/cup_records.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"

// A footballer lent by another club.
struct CupHelper {
  int UserID() const { return other_user ? other_user->user_id : 0; }

  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<CupResult> cup_result;
  std::shared_ptr<OwnedFootballerData> user_footballer;
  OwnedFootballerType footballer_type{};
  int footballer_id = 0;

  RECORD(CupHelper, FIELDS(other_user, cup_result, user_footballer, footballer_type, footballer_id))
};
