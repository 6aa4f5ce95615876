// Moving an account to another device, by password or by a linked social account.

#include <algorithm>

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "server/club/accounts.h"
#include "server/club/rivals.h"
#include "server/framework/sessions.h"
#include "server/handler.h"

namespace server {
namespace {

// In seconds. It sets both the least time between two moves of an account and the length of the
// ban after too many wrong passwords.
constexpr int kHour = 3600;
constexpr int kWrongPasswordsAllowed = 5;
// Stored digests keep no round count beside them, so changing this number, or the 20 bytes in
// DigestOf, would make every password saved before fail to match.
constexpr int kDigestRounds = 100'000;

// The account must exist: value() throws on a missing row, so callers rule out account 0 first or
// take the ID from a club.
SqlRow AccountRow(Database& db, int account) { return db.Row("SELECT * FROM accounts WHERE id = ?", account).value(); }

Json DateOrNull(const SqlValue& unix_seconds) {
  return unix_seconds.IsNull() ? Json() : Json(DateText(platform::DateTime::FromUnixSeconds(unix_seconds.Long())));
}

std::string DigestOf(const std::string& password, const std::string& salt) {
  return platform::ToHex(platform::Pbkdf2Sha1(password, salt, kDigestRounds, 20));
}

// An account without a password matches nothing, and the slow derivation is then skipped.
bool IsPasswordOf(const SqlRow& account, const std::string& password) {
  return !account["password_digest"].IsNull() &&
         platform::SecretsEqual(DigestOf(password, account["password_salt"].Text()), account["password_digest"].Text());
}

// Each call draws a fresh salt. Salt and digest go into one UPDATE, so a new salt never stands
// beside an old digest. The salt is used as its hex text, here and in IsPasswordOf alike.
void SetPassword(Database& db, int account, const std::string& password) {
  const std::string salt = platform::ToHex(platform::SecureRandomBytes(16));
  db.Run("UPDATE accounts SET password_salt = ?, password_digest = ? WHERE id = ?", salt, DigestOf(password, salt),
         account);
}

// The three counts must add up to the whole length, which shuts out every other character.
// "Abcdef12" gives 5 + 1 + 2 = 8 and passes; "Abcdef1!" gives 5 + 1 + 1 = 7 against a size of 8
// and fails.
bool FollowsPasswordRule(const std::string& password) {
  const auto count = [&](char first, char last) {
    return std::ranges::count_if(password, [=](char letter) { return letter >= first && letter <= last; });
  };
  const auto lower = count('a', 'z');
  const auto upper = count('A', 'Z');
  const auto digits = count('0', '9');
  return password.size() >= 8 && password.size() <= 16 && lower > 0 && upper > 0 && digits > 0 &&
         lower + upper + digits == std::ssize(password);
}

// An account that never moved passes. One moved at second 1000 is refused up to 4599 and passes
// from 4600.
void RequireNoRecentMove(const SqlRow& account) {
  Require(account["moved_at"].IsNull() || UnixNow() >= account["moved_at"].Long() + kHour,
          StatusCode::TERMINAL_CHANGE_USER_BANNED);
}

// The keys that the client reads also from some refusals. `listed` is the account whose clubs it is to show.
void ReplyTransfer(Request& request, int account, int listed) {
  // The dates come from `account` and the clubs from `listed`, which may differ: CheckMove lists
  // the clubs of the device's present account, while the ban replies pass 0.
  const SqlRow row = AccountRow(request.db, account);
  request.Reply("terminal_changed_at", DateOrNull(row["moved_at"]));
  request.Reply("password_banned_at", DateOrNull(row["banned_until"]));
  request.Reply("user_list", Accounts::Clubs(request.db, listed));
  request.Reply("division_list", Accounts::Divisions());
}

// The checks shared by the password move and the social move. It changes nothing in the accounts,
// so it can also run as a mere question.
void CheckMove(Request& request, int account, const std::string& uuid) {
  const int present = Accounts::OfDevice(request.db, uuid);
  Require(!uuid.empty());
  // Neither a club that the server plays nor its made-up device moves: any game could name either.
  Require(!Rivals::IsServerPlayedAccount(request.db, account) && !Rivals::IsServerPlayedAccount(request.db, present),
          StatusCode::OWNER_NOT_FOUND);
  Require(present != account, StatusCode::TERMINAL_CHANGE_UUID_IS_EQUAL);
  // Replied before the last two checks, so that a refusal by either already has the date of the
  // last move and the clubs that the device holds now.
  ReplyTransfer(request, account, present);
  RequireNoRecentMove(AccountRow(request.db, account));
  // A device that already has clubs gives them up only when the request says so with
  // "is_rewriting" 1.
  Require(request.OptionalArg("is_rewriting") == 1 || Accounts::Clubs(request.db, present).empty(),
          StatusCode::TERMINAL_CHANGE_UUID_ALREADY_EXIST);
}

// The account that the device had stays without one, and can be fetched back with its own password or link.
void Move(Request& request, int account, const std::string& uuid) {
  Database& db = request.db;
  // Sessions of both accounts' clubs are closed. This has to come before the updates, because
  // OfDevice finds the displaced account by the uuid that the next statement clears.
  for (const int user_id :
       db.Ints("SELECT id FROM clubs WHERE account_id IN (?, ?)", account, Accounts::OfDevice(db, uuid))) {
    Sessions::Close(db, user_id);
  }
  // Cleared before it is given out again, so that two accounts never hold the same uuid.
  db.Run("UPDATE accounts SET uuid = NULL WHERE uuid = ?", uuid);
  db.Run("UPDATE accounts SET uuid = ?, is_waiting = 0, moved_at = ?, wrong_passwords = 0 WHERE id = ?", uuid,
         UnixNow(), account);
}

// Wrong passwords 1 to 4 are only counted; the fifth sets the ban. The outcome is reported through
// request.status with a normal return, not by a thrown Refusal.
void CountWrongPassword(Request& request, int account) {
  const int wrong = AccountRow(request.db, account)["wrong_passwords"].Int() + 1;
  if (wrong < kWrongPasswordsAllowed) {
    request.db.Run("UPDATE accounts SET wrong_passwords = ? WHERE id = ?", wrong, account);
    request.status = StatusCode::TERMINAL_CHANGE_USER_PASSWORD_IS_NOT_CORRECT;
    return;
  }
  // The count restarts at 0, so that five more tries are open once the ban has run out.
  request.db.Run("UPDATE accounts SET wrong_passwords = 0, banned_until = ? WHERE id = ?", UnixNow() + kHour, account);
  // Comes after the update, because ReplyTransfer reads the row again and must find the new
  // banned_until.
  ReplyTransfer(request, account, 0);
  request.status = StatusCode::TERMINAL_CHANGE_USER_PASSWORD_BANNED;
}

API_HANDLER(SaveUserPassword) {
  const auto password = request.Arg<std::string>("password");
  const int account = request.club().account_id;
  const SqlRow row = AccountRow(request.db, account);
  request.Reply("terminal_changed_at", DateOrNull(row["moved_at"]));
  RequireNoRecentMove(row);
  Require(FollowsPasswordRule(password), StatusCode::USER_PASSWORD_FORMAT_ERROR);
  // An account that has no password yet passes here, since IsPasswordOf is false for it.
  Require(!IsPasswordOf(row, password), StatusCode::USER_PASSWORD_IS_EQUAL);
  SetPassword(request.db, account, password);
}

// Puts the newest club on another device, from which it can be fetched by this ID and password or as that person.
CONTROL("other-device", "TRANSFER_ID PASSWORD SOCIAL_PERSON") {
  Club club = Club::Newest(control.db);
  club.user.invitation_id = control.Number(0);
  club.Save();
  // ChangeUserTerminal looks the club up by this column.
  control.db.Run("UPDATE clubs SET invitation_id = ? WHERE id = ?", club.user.invitation_id, club.id());
  control.db.Run("UPDATE accounts SET uuid = ?, is_waiting = 0 WHERE id = ?", "other-" + control.Word(0),
                 club.account_id);
  // Stored as given, without FollowsPasswordRule.
  SetPassword(control.db, club.account_id, control.Word(1));
  Accounts::LinkSocial(control.db, club.account_id, 1, control.Word(2));
}

GET_ROUTE("password/password") {
  return {
      "<!doctype html><title>Kelo</title><p>Set a new transfer password on the device that has your club, or "
      "transfer the club with a linked social account.</p>\n",
      "text/html"};
}

OPEN_API_HANDLER(ChangeUserTerminal) {
  const auto uuid = request.Arg<std::string>("uuid");
  int64_t invitation_id = 0;
  platform::TryParse(request.Arg<std::string>("invitation_id"), invitation_id);
  const int account = request.db.Value("SELECT account_id FROM clubs WHERE invitation_id = ?", invitation_id).Int();
  Require(account, StatusCode::OWNER_NOT_FOUND);

  const SqlRow row = AccountRow(request.db, account);
  Require(!row["password_digest"].IsNull(), StatusCode::TERMINAL_CHANGE_USER_PASSWORD_NOT_SET);
  // Tested before the password, so that during a ban even the right one is refused and no further
  // try is counted.
  if (UnixNow() < row["banned_until"].Long()) {
    ReplyTransfer(request, account, 0);
    throw Refusal(StatusCode::TERMINAL_CHANGE_USER_PASSWORD_BANNED);
  }
  if (!IsPasswordOf(row, request.Arg<std::string>("password"))) return CountWrongPassword(request, account);

  // Reached only with the right password, so that no one without it gets the reply that CheckMove
  // makes.
  CheckMove(request, account, uuid);
  Move(request, account, uuid);
  // Replied again after the move, now with the new moved_at and the clubs of the account that
  // arrived.
  ReplyTransfer(request, account, account);
}

// The client first asks with "is_data_check" 0 whether the move is possible, and then makes it with 1.
OPEN_API_HANDLER(SocialChangeUserTerminal) {
  const auto uuid = request.Arg<std::string>("uuid");
  const int account =
      Accounts::OfSocialLink(request.db, request.Arg("sns_type"), request.Arg<std::string>("access_token"));
  // An account that the server plays is answered just like a link that nobody has registered.
  Require(account && !Rivals::IsServerPlayedAccount(request.db, account),
          StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  CheckMove(request, account, uuid);
  // Without 1 every check has still run, and the reply lists the clubs that would arrive, but no
  // session or account is touched.
  if (request.Arg("is_data_check") == 1) Move(request, account, uuid);
  ReplyTransfer(request, account, account);
}

OPEN_API_HANDLER(SocialUserInfo) {
  const int account =
      Accounts::OfSocialLink(request.db, request.Arg("sns_type"), request.Arg<std::string>("access_token"));
  Require(account && !Rivals::IsServerPlayedAccount(request.db, account),
          StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  request.Reply("user_list", Accounts::Clubs(request.db, account));
}

API_HANDLER(SocialLogin) {
  const int account = request.club().account_id;
  const int sns_type = request.Arg("sns_type");
  const auto token = request.Arg<std::string>("access_token");
  Require(!token.empty(), StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR);
  // With "is_override" 1 the link is made without looking whose it is now.
  if (request.OptionalArg("is_override") != 1) {
    const int linked = Accounts::OfSocialLink(request.db, sns_type, token);
    // The caller's own link must be tested first: it is not 0 either, and would otherwise be
    // reported as someone else's.
    Require(linked != account, StatusCode::SOCIAL_LOGIN_ALREADY_LOGINED);
    Require(linked == 0, StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST);
  }
  Accounts::LinkSocial(request.db, account, sns_type, token);
}

API_HANDLER(SocialUserLoginCheck) {
  Json links = Json::Array();
  for (const UserSpData& asked : request.Arg<std::vector<UserSpData>>("user_social_data")) {
    // A count of the caller's stored links of this type, 0 when there is none. Each type asked
    // about gets one answer, in the order asked.
    const int alive = request.db
                          .Value("SELECT COUNT(*) FROM social_links WHERE account_id = ? AND sns_type = ?",
                                 request.club().account_id, asked.sns_type)
                          .Int();
    links.Add(Json::Object({{"sns_type", asked.sns_type}, {"is_alive", alive}}));
  }
  request.Reply("user_social_logins", links);
}

}  // namespace
}  // namespace server
