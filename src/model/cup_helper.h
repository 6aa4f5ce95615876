#pragma once

#include <memory>

#include "api/cup_records.h"
#include "api/union_cup_records.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"

// A footballer lent by another club.
struct CupHelper {
  int UserID() const { return other_user ? other_user->user_id : 0; }
  ::OwnedFootballerID OwnedFootballerID() const { return {UserID(), user_footballer ? user_footballer->id : 0}; }
  // Readies the lent footballer as a borrowed one, at his own level.
  void Setup() {
    if (user_footballer) user_footballer->SetupHelper(0);
  }

  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<CupResult> cup_result;
  std::shared_ptr<OwnedFootballerData> user_footballer;
  OwnedFootballerType footballer_type{};
  int footballer_id = 0;

  RECORD(CupHelper, FIELDS(other_user, cup_result, user_footballer, footballer_type, footballer_id))
};

// Whether `a` comes before `b` in a list of helpers by the lending club's last play, newest first. A missing record
// comes last, then one without its club, then one whose club's time cannot be read; the order is strict and weak.
bool CupHelperPlayedAtSort(const std::shared_ptr<CupHelper>& a, const std::shared_ptr<CupHelper>& b);
bool GuildHelperPlayedAtSort(const std::shared_ptr<GuildHelper>& a, const std::shared_ptr<GuildHelper>& b);
// A union cup's members by their club's last play, newest first; a member without its club after one with it, null
// members last.
bool GuildCupMemberToSortAtPlayed(const std::shared_ptr<GuildCupMember>& a, const std::shared_ptr<GuildCupMember>& b);
// Helpers by their club's user id, lowest first; a helper without its club after one with it, null helpers last.
bool GuildHelperUserIdSort(const std::shared_ptr<GuildHelper>& a, const std::shared_ptr<GuildHelper>& b);
