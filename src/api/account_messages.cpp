/*
 * Fills in the requests for login, sign-up, passwords, social accounts and moving an account to
 * another device, and unpacks the replies. Constructors put the parameters in place; when a reply
 * arrives, Read or CallbackNetworkContent copies its values into members and reports whether the
 * needed ones were there. Some failed replies carry details too, such as refund or ban data, so
 * those messages override CallbackNetworkContent to read them despite the error. Login and
 * dummy-user creation share the device parameters, and login and sign-up share the daily bonuses.
 */
#include "api/account_messages.h"

#include "api/command.h"
#include "api/cup_records.h"
#include "api/login_bonus_records.h"
#include "api/network_define.h"
#include "api/network_manager.h"
#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "platform/base/text.h"
#include "platform/net/url.h"

namespace Network {

MessageSaveUseAgreement::MessageSaveUseAgreement(Callback callback) : Message(Command::SaveUseAgreement, callback) {}

MessageSaveUserPassword::MessageSaveUserPassword(Callback callback, const std::string& password)
    : Message(Command::SaveUserPassword, callback) {
  Param("password", password);
}

MessageSocialUserInfo::MessageSocialUserInfo(Callback callback, int sns_type, const std::string& access_token)
    : Message(Command::SocialUserInfo, callback) {
  Param("sns_type", sns_type);
  Param("access_token", access_token);
}

namespace {

// The "param" of the address that the game was opened with, as it was written there.
std::optional<std::string> BootParam() {
  const std::optional<platform::Url> url = platform::Url::Parse(UrlSchemeReceiver::Url());
  // The empty check also protects the substr(1) below, which drops the query's first character. An
  // address under any scheme but the game's own is ignored.
  if (!url || url->query.empty() || url->scheme != GetStringValue(APP_URL_SCHEME{NetworkDefine::AppUrlScheme})) {
    return std::nullopt;
  }
  constexpr std::string_view kPrefix = "param=";
  for (const std::string& piece : platform::Split(url->query.substr(1), '&')) {
    // The first match wins: "?a=1&param=xyz" gives "xyz". A bare "param=" gives an empty string,
    // which differs from the nullopt returned when the key is absent.
    if (piece.starts_with(kPrefix)) return piece.substr(kPrefix.size());
  }
  return std::nullopt;
}

Json DeviceParams() {
  return Json::Object({{"uuid", NetworkManager::mInstance()->mUUID},
                       {"push_notification", Utility::GetPushNotification()},
                       {"device_model", GameStateManager::GetDeviceModel()},
                       {"os", GameStateManager::GetDeviceOS()}});
}

// Reads just the bonuses that login and sign-up have in common; login adds the comeback and
// continue bonuses to the same object afterwards.
std::shared_ptr<LoginBonusAll> ReadDailyBonuses(const Json& data) {
  auto bonus = std::make_shared<LoginBonusAll>();
  bonus->mTodayFirstPlay = LoginBonuses::GetTodayFirstPlay(data);
  bonus->mNormal = LoginBonuses::GetJsonLoginBonuses(data);
  bonus->mSpecial = LoginSpecials::GetJsonLoginSpecials(data);
  return bonus;
}

}  // namespace

MessageLogin::MessageLogin(Callback callback, std::optional<int> is_relogin)
    : Message(Command::Login, callback, nullptr, {}, false, is_relogin) {
  Params(DeviceParams());
  // The test is whether a value is present, not what it is. The request gets the fixed
  // RELOGIN_VALUE, while the value itself goes to the base class.
  if (is_relogin) Param("is_relogin", RELOGIN_VALUE);
  Param("boot_param", BootParam());
}

// For an unknown owner or user the reply may still hold refund data, so it is read before the
// result is decided. The result still follows success, and the refund members are filled as a side
// effect.
bool MessageLogin::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  if (statusCode == StatusCode::OWNER_NOT_FOUND || statusCode == StatusCode::USER_NOT_FOUND) ReadRefund(data);
  return success && Read(data);
}

// Without a session id nothing else is read. The limit level is optional, as its result is
// ignored, and left_matches may be missing but must parse when present. The rest is required, and
// the chain stops at the first failure, leaving later members unfilled.
bool MessageLogin::Read(const Json& data) {
  if (!GetData(data, "session_id", mSessionId)) return false;
  mLoginBonusAll = ReadDailyBonuses(data);
  mLoginBonusAll->mComeback = LoginComebacks::GetJsonLoginComebacks(data);
  mLoginBonusAll->mContinue = LoginContinues::GetJsonLoginContinues(data);
  GetData(data, "limit_level", mLimitLevel);
  if (IsKeyData(data, "left_matches") && !GetListData(data, "left_matches", mLeftMatches)) return false;
  return GetUserTeams(data, mTeamDataList) && GetOwnedFootballerData(data, mOwnedFootballers) &&
         GetListData(data, "user_formations", mFormations) && GetListData(data, "entry_cups", mEntryCups) &&
         GetData(data, "use_agreement", mUseAgreement) && GetData(data, "jwt", mJwt) && ReadRefund(data);
}

bool MessageLogin::ReadRefund(const Json& data) {
  // The three reads are done separately before they are combined. Joined directly with &&, a
  // missing amount would keep the state and hash from being read, and the failure path in
  // CallbackNetworkContent wants whatever is there.
  const bool has_amount = GetData(data, "refund_amount", mRefundAmount);
  const bool has_state = GetData(data, "refund_state", mRefundState);
  const bool has_hash = GetData(data, "uuid_hash", mRefundUuidHash);
  return has_amount && has_state && has_hash;
}

MessageCreateDummyUser::MessageCreateDummyUser(Callback callback) : Message(Command::CreateDummyUser, callback) {
  Params(DeviceParams());
  // Region and language come from the save data, so that must be loaded before this message is
  // built.
  Param("region_id", SaveDataManager::Data()->region_id);
  Param("language_id", SaveDataManager::Data()->m_LanguageID());
}

// The reply is mapped as a whole LoginData, and a failed mapping fails the message, but only the
// session id is kept.
bool MessageCreateDummyUser::Read(const Json& data) {
  LoginData login;
  if (!JsonHelper::FromJson(data, login)) return false;
  mSessionId = login.session_id;
  return true;
}

MessageSignUp::MessageSignUp(Callback callback, const std::shared_ptr<UserData>& userData)
    : Message(Command::SignUp, callback) {
  // A null userData is replaced by a default one, so the request still carries its fields. An
  // unset nationality is sent as 0.
  const std::shared_ptr<UserData> user = userData ? userData : std::make_shared<UserData>();
  Param("club_name", user->club_name);
  Param("short_club_name", user->short_club_name);
  Param("hometown_id", user->hometown_id);
  Param("nationality_id", user->nationality_id.value_or(0));
  Param("v260_tutorial_status", user->v260_tutorial_status);
}

// The user_formations key has to be present, but null is accepted and leaves mUserFormations
// untouched. The key check comes first so that the value is looked up only when it exists.
bool MessageSignUp::Read(const Json& data) {
  mLoginBonusAll = ReadDailyBonuses(data);
  return MessageGetBadge::GetDataBadge(data, mUserBadges) && GetUserTeams(data, mUserTeams) &&
         GetOwnedFootballerData(data, mUserFootballers) && IsKeyData(data, "user_formations") &&
         (data["user_formations"].IsNull() || GetFormationData(data, mUserFormations, "user_formations"));
}

// A ban on changing terminals also returns its date, so this gives true for that error as well as
// for success. A true result means the date was read, not that the password was saved.
bool MessageSaveUserPassword::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  return (success || statusCode == StatusCode::TERMINAL_CHANGE_USER_BANNED) &&
         GetData(data, "terminal_changed_at", mTerminalChangedAt);
}

// Serves both ways of moving an account. Three errors carry the same details as a success: the
// uuid is already in use, the user is banned, or the password is banned. For these the result is
// true once the fields are read, so the status code must tell them apart from success; any other
// error gives false and reads nothing.
bool MessageTerminalChange::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  const bool has_details = success || statusCode == StatusCode::TERMINAL_CHANGE_UUID_ALREADY_EXIST ||
                           statusCode == StatusCode::TERMINAL_CHANGE_USER_BANNED ||
                           statusCode == StatusCode::TERMINAL_CHANGE_USER_PASSWORD_BANNED;
  return has_details && GetData(data, "terminal_changed_at", mTerminalChangedAt) &&
         GetData(data, "password_banned_at", mPasswordBannedAt) && GetListData(data, "user_list", mUserList) &&
         GetListData(data, "division_list", mDivisionList);
}

MessageChangeUserTerminal::MessageChangeUserTerminal(Callback callback, const std::string& uuid,
                                                     const std::string& invitationId, const std::string& password,
                                                     const std::string& deviceModel,
                                                     const std::string& pushNotification, const std::string& os,
                                                     std::optional<int> isRewriting)
    : MessageTerminalChange(Command::ChangeUserTerminal, callback) {
  Param("uuid", uuid);
  Param("invitation_id", invitationId);
  Param("password", password);
  Param("device_model", deviceModel);
  Param("push_notification", pushNotification);
  Param("os", os);
  // Optional, and passed on as it is, so the caller's unset value is not turned into 0 here.
  Param("is_rewriting", isRewriting);
}

MessageSocialChangeUserTerminal::MessageSocialChangeUserTerminal(Callback callback, const std::string& uuid, int snsId,
                                                                 const std::string& accsesstoken,
                                                                 const std::string& deviceModel,
                                                                 const std::string& pushNotification,
                                                                 const std::string& os, int is_data_check,
                                                                 std::optional<int> isRewriting)
    : MessageTerminalChange(Command::SocialChangeUserTerminal, callback) {
  Param("uuid", uuid);
  Param("sns_type", snsId);
  Param("access_token", accsesstoken);
  Param("push_notification", pushNotification);
  Param("device_model", deviceModel);
  Param("os", os);
  // Sent only by the social variant; the password variant above identifies the account by
  // invitation id and password instead.
  Param("is_data_check", is_data_check);
  Param("is_rewriting", isRewriting);
}

MessageSocialLogin::MessageSocialLogin(Callback callback, int snsId, const std::string& accsesstoken,
                                       std::optional<int> isRewriting)
    : Message(Command::SocialLogin, callback) {
  Param("sns_type", snsId);
  Param("access_token", accsesstoken);
  // The same isRewriting argument that the terminal changes send as is_rewriting goes out under
  // the name is_override here.
  Param("is_override", isRewriting);
}

MessageSocialUserLoginCheck::MessageSocialUserLoginCheck(Callback callback,
                                                         const std::vector<UserSpData>& user_social_data)
    : Message(Command::SocialUserLoginCheck, callback) {
  Param("user_social_data", user_social_data);
}

bool MessageSocialUserLoginCheck::Read(const Json& data) {
  m_social_logins.clear();
  // Anything but an array fails, including null. An empty array succeeds and means no linked
  // accounts.
  if (!data["user_social_logins"].IsArray()) return false;
  for (const Json& element : data["user_social_logins"].items()) {
    UserSocials link;
    // One element lacking either field fails the whole reply, though links read before it remain
    // in the list, so the list should be used only after a true result.
    if (!GetData(element, "sns_type", link.sns_type) || !GetData(element, "is_alive", link.alive)) return false;
    m_social_logins.push_back(link);
  }
  return true;
}

}  // namespace Network
