/*
 * Stores accounts with the devices and social identities tied to them, and finds the clubs that an
 * account owns in each division. An account starts either bound to a device's uuid or waiting for
 * one, and GiveWaiting binds it later. Lookups answer 0 for nothing found, which no account has as
 * its id because the ids start at 1. A language noted for a device that has no account yet can be
 * read back later, for accounts marked to follow it.
 */
#include "server/club/accounts.h"

#include "masterdata/language_data.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "server/club/club.h"
#include "server/framework/registry.h"

namespace server {
namespace {

// Times are in Unix seconds.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT UNIQUE, is_waiting INTEGER NOT NULL,
    active_division INTEGER NOT NULL, use_agreement INTEGER NOT NULL DEFAULT 0, password_salt TEXT, password_digest TEXT,
    wrong_passwords INTEGER NOT NULL DEFAULT 0, banned_until INTEGER, moved_at INTEGER);
  CREATE TABLE IF NOT EXISTS social_links (
    sns_type INTEGER, identity TEXT, account_id INTEGER NOT NULL,
    PRIMARY KEY (sns_type, identity), UNIQUE (sns_type, account_id));
  CREATE TABLE IF NOT EXISTS device_languages (uuid TEXT PRIMARY KEY, language_id INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS accounts_of_devices_language (account_id INTEGER PRIMARY KEY))");

// There is no provider to ask, so the token up to its first "." is taken as the person.
std::string IdentityIn(const std::string& access_token) {
  // "abc.1" and "abc.2" give the same identity, and a token without a dot is hashed whole. The
  // digest is what the tables hold, not the token.
  return platform::ToHex(platform::Sha256(access_token.substr(0, access_token.find('.'))));
}

// An absent emblem or nationality becomes 0. Designated initializers must keep the order in which
// DivisionUser declares its fields.
DivisionUser Describe(const UserData& user) {
  return {.user_id = user.user_id,
          .division_id = user.division_id,
          .emblem_item_id = user.emblem_item_id.value_or(0),
          .club_name = user.club_name,
          .short_club_name = user.short_club_name,
          .level = user.level,
          .nationality_id = user.nationality_id.value_or(0),
          .hometown_id = user.hometown_id,
          .tutorial_status = user.v260_tutorial_status,
          .language_id = user.language_id,
          .region_id = user.region_id,
          .invitation_id = user.invitation_id,
          .push_notification = user.push_notification,
          .played_at = user.played_at};
}

}  // namespace

// Without a uuid the account is waiting. UNIQUE lets many rows hold NULL, so any number can wait,
// while a uuid that is already taken makes the insert fail.
int Accounts::Create(Database& db, const std::optional<std::string>& uuid) {
  return static_cast<int>(db.Insert("INSERT INTO accounts (uuid, is_waiting, active_division) VALUES (?, ?, ?)", uuid,
                                    !uuid, Divisions().front()));
}

void Accounts::NoteLanguage(Database& db, const std::string& uuid, int language_id) {
  // Only a known language for a device without an account is noted; a later note replaces the
  // earlier one.
  if (uuid.empty() || !LanguageDataManager::Get(language_id) || OfDevice(db, uuid) != 0) return;
  db.Run("INSERT OR REPLACE INTO device_languages VALUES (?, ?)", uuid, language_id);
}

int Accounts::GiveWaiting(Database& db, const std::string& uuid) {
  // MIN over no rows is NULL, which reads as 0. The uuid must not belong to another account, or
  // the UNIQUE column rejects the update.
  const int account = db.Value("SELECT MIN(id) FROM accounts WHERE is_waiting").Int();
  if (account == 0) return 0;
  db.Run("UPDATE accounts SET uuid = ?, is_waiting = 0 WHERE id = ?", uuid, account);
  return account;
}

void Accounts::SpeakDevicesLanguage(Database& db, int account_id) {
  db.Run("INSERT OR REPLACE INTO accounts_of_devices_language VALUES (?)", account_id);
}

// Gives 0 both for an account that was not marked by SpeakDevicesLanguage and for a device with no
// noted language.
int Accounts::LanguageOfDevice(Database& db, int account_id, const std::string& uuid) {
  if (db.Value("SELECT COUNT(*) FROM accounts_of_devices_language WHERE account_id = ?", account_id).Int() == 0)
    return 0;
  return db.Value("SELECT language_id FROM device_languages WHERE uuid = ?", uuid).Int();
}

int Accounts::OfDevice(Database& db, const std::string& uuid) {
  return db.Value("SELECT id FROM accounts WHERE uuid = ?", uuid).Int();
}

int Accounts::OfSocialLink(Database& db, int sns_type, const std::string& access_token) {
  return db
      .Value("SELECT account_id FROM social_links WHERE sns_type = ? AND identity = ?", sns_type,
             IdentityIn(access_token))
      .Int();
}

// Gives 0 when the account has no club in its active division.
int Accounts::ActiveClub(Database& db, int account_id) {
  return db
      .Value("SELECT id FROM clubs WHERE account_id = ? AND division_id = ?", account_id,
             ActiveDivision(db, account_id))
      .Int();
}

int Accounts::ActiveDivision(Database& db, int account_id) {
  const SqlValue division = db.Value("SELECT active_division FROM accounts WHERE id = ?", account_id);
  // The column is NOT NULL, so NULL here means that there is no such account; the first division
  // stands in.
  return division.IsNull() ? Divisions().front() : division.Int();
}

std::vector<DivisionUser> Accounts::Clubs(Database& db, int account_id) {
  std::vector<DivisionUser> clubs;
  // The comparison yields 0 for the active division and 1 for the others, so with 2 active the
  // divisions 1, 2, 3 come out as 2, 1, 3.
  for (const int user_id : db.Ints("SELECT id FROM clubs WHERE account_id = ? ORDER BY division_id != ?, division_id",
                                   account_id, ActiveDivision(db, account_id))) {
    const Club club(db, user_id);
    // Clubs that have not reached the sign-up step of the tutorial are left out.
    if (club.HasReached("V260_TUTORIAL_STATUS_SIGN_UP")) clubs.push_back(Describe(club.user));
  }
  return clubs;
}

std::vector<int> Accounts::Divisions() {
  std::vector<int> ids;
  for (const auto& division : DivisionDataManager::AllData()) ids.push_back(division->id);
  // Callers take front() unchecked, so the list must never be empty; without division data it
  // holds the default of UserData.
  if (ids.empty()) ids.push_back(UserData().division_id);
  return ids;
}

void Accounts::LinkSocial(Database& db, int account_id, int sns_type, const std::string& access_token) {
  // REPLACE deletes the rows that clash with either unique key. If account 5 has identity A and
  // account 9 has B, linking 5 to B removes both rows and leaves B with 5.
  db.Run("REPLACE INTO social_links VALUES (?, ?, ?)", sns_type, IdentityIn(access_token), account_id);
}

}  // namespace server
