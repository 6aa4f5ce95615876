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
// A device that has no account yet says in which language it asks for the game's tables. The account that waits for
// the next unknown device is given to one as it logs in (0 when none waits); one that is to speak the device's
// language, as a club signed up on it would, is marked so when it is made.
void NoteLanguage(Database& db, const std::string& uuid, int language_id);
void SpeakDevicesLanguage(Database& db, int account_id);
int GiveWaiting(Database& db, const std::string& uuid);
// The language that the club of an account given to a device is to speak; 0 for its own.
int LanguageOfDevice(Database& db, int account_id, const std::string& uuid);

}  // namespace server::Accounts
