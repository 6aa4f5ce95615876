#include <algorithm>

#include "masterdata/tables/region_tables.h"
#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "server/chat/chat_hub.h"
#include "server/club/accounts.h"
#include "server/club/club_profile.h"
#include "server/club/rivals.h"
#include "server/club/starter_club.h"
#include "server/framework/sessions.h"
#include "server/handler.h"

namespace server {
namespace {

// A device of a player: the made-up device of a club that the server plays is no game's, and reaches nothing.
std::string DeviceOf(const Request& request) {
  const auto uuid = request.Arg<std::string>("uuid");
  Require(!uuid.empty());
  Require(!Rivals::IsServerPlayedAccount(request.db, Accounts::OfDevice(request.db, uuid)),
          StatusCode::OWNER_NOT_FOUND);
  return uuid;
}

// The login day of a club's last counted log-in. Its last play cannot tell it, as every request moves that.
SCHEMA("CREATE TABLE IF NOT EXISTS counted_login_days (user_id INTEGER PRIMARY KEY, day INTEGER NOT NULL)");

void CountLoginDay(Club& club) {
  const int64_t today = club.LoginDay(Now());
  const SqlValue counted = club.db.Value("SELECT day FROM counted_login_days WHERE user_id = ?", club.id());
  platform::DateTime played;
  const bool had_played = platform::DateTime::TryParse(club.user.played_at, played);
  const bool counted_today = !counted.IsNull() ? counted.Long() >= today : had_played && club.LoginDay(played) >= today;
  if (!counted_today) ++club.user.total_login_day;
  club.db.Run("REPLACE INTO counted_login_days VALUES (?, ?)", club.id(), today);
}

void StartSession(Request& request, int user_id) {
  request.ActAs(user_id);
  Club& club = request.club();
  club.user.push_notification = request.OptionalArg<std::string>("push_notification").value_or("");
  CountLoginDay(club);
  request.Reply("session_id", Sessions::Open(request.db, user_id, request.device));
}

void ReplySquad(Request& request) {
  request.Reply("user_teams", request.club().Decks());
  request.Reply("user_footballers", request.club().Footballers());
}

OPEN_API_HANDLER(Login) {
  const std::string uuid = DeviceOf(request);
  request.Reply("refund_amount", 0);
  request.Reply("refund_state", 0);
  request.Reply("uuid_hash", platform::ToHex(platform::Sha256(uuid)));

  const bool given = Accounts::OfDevice(request.db, uuid) == 0 && Accounts::GiveWaiting(request.db, uuid) != 0;
  const int account = Accounts::OfDevice(request.db, uuid);
  Require(account, StatusCode::OWNER_NOT_FOUND);
  const int user_id = Accounts::ActiveClub(request.db, account);
  Require(user_id, StatusCode::USER_NOT_FOUND);

  StartSession(request, user_id);
  if (const int language = given ? Accounts::LanguageOfDevice(request.db, account, uuid) : 0; language != 0)
    SpeakLanguage(request.club(), language);
  request.Reply("entry_cups", Json::Array());
  request.Reply("use_agreement", request.db.Value("SELECT use_agreement FROM accounts WHERE id = ?", account).Int());
  request.Reply("jwt", Chat::IssueToken(request.db, user_id));
  OnLogin::Run(request);
  // After the hooks, since a login bonus can be a footballer or a formation.
  request.Reply("user_formations", request.club().Formations());
  ReplySquad(request);
}

// A player who backs out of the terms and starts again gets the same temporary user.
OPEN_API_HANDLER(CreateDummyUser) {
  const std::string uuid = DeviceOf(request);
  int account = Accounts::OfDevice(request.db, uuid);
  if (account == 0) account = Accounts::Create(request.db, uuid);
  int user_id = Accounts::ActiveClub(request.db, account);
  if (user_id == 0) user_id = Club::Create(request.db, account, Accounts::ActiveDivision(request.db, account));

  StartSession(request, user_id);
  Club& club = request.club();
  Require(!club.HasReached("V260_TUTORIAL_STATUS_SIGN_UP"), StatusCode::USER_ALREADY_EXISTS);
  const auto region = RegionDataManager::Get(request.Arg("region_id"));
  Require(region);
  Require(region->publisher == RegionDataManager::kPublisher, StatusCode::PUBLISHER_NOT_MATCH);
  club.user.region_id = region->id;
  club.user.language_id = request.Arg("language_id");
  club.ReachTutorialStep("V260_TUTORIAL_STATUS_CREATE_DUMMY_USER");
  GiveStarterItems(club);
}

API_HANDLER(SaveUseAgreement) {
  Club& club = request.club();
  const auto region = RegionDataManager::Get(club.user.region_id);
  Require(region);
  request.db.Run("UPDATE accounts SET use_agreement = ? WHERE id = ?", region->use_agreement_version, club.account_id);
  club.ReachTutorialStep("V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT");
}

API_HANDLER(SignUp) {
  Club& club = request.club();
  Require(club.Decks().empty(), StatusCode::USER_ALREADY_EXISTS);
  UpdateProfile(request);
  Require(!club.user.club_name.empty() && !club.user.short_club_name.empty() && club.user.nationality_id);
  GiveStarterTeam(club);
  club.ReachTutorialStep("V260_TUTORIAL_STATUS_SIGN_UP");
  OnSignUp::Run(request);

  Json formations = Json::Array();
  for (const int id : club.Formations()) formations.Add(Json::Object({{"formation_id", id}}));
  request.Reply("user_formations", formations);
  request.Reply("user_badges", club.Badges());
  ReplySquad(request);
}

// The start asks when the first deck's last bench places are empty and too few footballers stand outside it. What the
// club has fills them first; those signed for the rest go straight onto the bench, from which no sale or gift can take
// them, so that a club cannot ask again and again for footballers to sell.
API_HANDLER(AddUserFootballer) {
  FillFirstBench(request.club());
  ReplySquad(request);
}

OPEN_API_HANDLER(GetUserList) {
  const int account = Accounts::OfDevice(request.db, DeviceOf(request));
  request.Reply("user_list", Accounts::Clubs(request.db, account));
  request.Reply("division_list", Accounts::Divisions());
  request.Reply("active_division_id", Accounts::ActiveDivision(request.db, account));
}

OPEN_API_HANDLER(SaveUserActiveDivision) {
  const std::string uuid = DeviceOf(request);
  const int division = request.Arg("division_id");
  Require(std::ranges::count(Accounts::Divisions(), division), StatusCode::DIVISION_NOT_MATCH);
  if (Accounts::OfDevice(request.db, uuid) == 0) Accounts::Create(request.db, uuid);
  request.db.Run("UPDATE accounts SET active_division = ? WHERE uuid = ?", division, uuid);
}

}  // namespace
}  // namespace server
