// An account belongs to one device at a time, and has at most one club in each division.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/account_records.h"
#include "server/framework/database.h"

namespace server::Accounts {

// Without a device, the account waits for the next unknown one that logs in.
int Create(Database& db, const std::optional<std::string>& uuid);
// These three give 0 when there is none.
int OfDevice(Database& db, const std::string& uuid);
int OfSocialLink(Database& db, int sns_type, const std::string& access_token);
int ActiveClub(Database& db, int account_id);

int ActiveDivision(Database& db, int account_id);
// The clubs that have signed up, the active one first.
std::vector<DivisionUser> Clubs(Database& db, int account_id);
std::vector<int> Divisions();
void LinkSocial(Database& db, int account_id, int sns_type, const std::string& access_token);

}  // namespace server::Accounts
