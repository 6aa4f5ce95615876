/*
 * Declares the requests that log an account in, create it, secure it with a password and move it
 * between devices. Each constructor written out here takes the callback first and then what the
 * request sends; the public members hold what the reply brought, so they keep their defaults until
 * it has been read. Classes that override Read see the reply's JSON alone, while those that
 * override CallbackNetworkContent also get the success flag and the status code, and can so take
 * data from a refused request.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/account_records.h"
#include "api/left_match_records.h"
#include "api/message.h"

// Held only through shared_ptr here, so the names are enough. A source file that looks inside one
// of them must include its definition.
struct AdStatus;
struct EntryCup;
struct LoginBonusAll;
struct UserBadges;

namespace Network {

class MessageLogin : public Message {
 public:
  static constexpr int RELOGIN_VALUE = 1;

  // `is_relogin` counts the log-ins already made for a request whose session had expired.
  explicit MessageLogin(Callback callback, std::optional<int> is_relogin = std::nullopt);

  std::string mSessionId;
  std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  std::vector<std::shared_ptr<TeamData>> mTeamDataList;
  OwnedFootballerMap mOwnedFootballers;
  std::vector<int> mFormations;
  std::vector<std::shared_ptr<EntryCup>> mEntryCups;
  int mUseAgreement = 0;
  // Empty is distinct from 0, a difference that a plain int such as mUseAgreement cannot show.
  std::optional<int> mLimitLevel;
  std::string mJwt;
  // These three also come with OWNER_NOT_FOUND and USER_NOT_FOUND.
  int mRefundAmount = 0;
  int mRefundState = 0;
  std::string mRefundUuidHash;
  // The log-in leaves these empty until the first badge request.
  std::shared_ptr<UserBadges> mUserBadges;
  std::vector<std::shared_ptr<AdStatus>> mAdStatuses;
  // The matches that the club had left before their end, which this log-in settled. Most log-ins have none.
  std::vector<LeftMatch> mLeftMatches;

 private:
  // Read gets no status code, so telling the two refund codes from other failures is possible only
  // here.
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
  bool Read(const Json& data) override;
  // Needs nothing but the JSON, so it can serve a refused log-in as well as a successful one.
  bool ReadRefund(const Json& data);
};

class MessageCreateDummyUser : public Message {
 public:
  explicit MessageCreateDummyUser(Callback callback);

  std::string mSessionId;

 private:
  bool Read(const Json& data) override;
};

// Brings the same kinds of starting data as a log-in, but has no member for a session id;
// MessageCreateDummyUser and MessageLogin have one.
class MessageSignUp : public Message {
 public:
  MessageSignUp(Callback callback, const std::shared_ptr<UserData>& userData);

  std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  std::shared_ptr<UserBadges> mUserBadges;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  OwnedFootballerMap mUserFootballers;
  std::vector<int> mUserFormations;

 private:
  bool Read(const Json& data) override;
};

// Adds no members and no reading of its own, so the callback is the place to learn the outcome.
class MessageSaveUseAgreement : public Message {
 public:
  explicit MessageSaveUseAgreement(Callback callback);
};

class MessageSaveUserPassword : public Message {
 public:
  MessageSaveUserPassword(Callback callback, const std::string& password);

  std::string mTerminalChangedAt;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

// The reply of both ways to move an account to this device. Codes 141, 144 and 145 fill it in too.
class MessageTerminalChange : public Message {
 public:
  std::string mTerminalChangedAt;
  std::string mPasswordBannedAt;
  std::vector<std::shared_ptr<DivisionUser>> mUserList;
  std::vector<int> mDivisionList;

 protected:
  using Message::Message;

 private:
  // Private, yet it runs for both derived classes, which add only constructors. A change to the
  // reading here therefore affects the move by password and the move by social account alike.
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) override;
};

class MessageChangeUserTerminal : public MessageTerminalChange {
 public:
  // Six strings follow one another, so the compiler accepts them in a wrong order; keep to the
  // order of the names. Without `isRewriting` the value is empty, not 0.
  MessageChangeUserTerminal(Callback callback, const std::string& uuid, const std::string& invitationId,
                            const std::string& password, const std::string& deviceModel,
                            const std::string& pushNotification, const std::string& os,
                            std::optional<int> isRewriting = std::nullopt);
};

class MessageSocialChangeUserTerminal : public MessageTerminalChange {
 public:
  MessageSocialChangeUserTerminal(Callback callback, const std::string& uuid, int snsId,
                                  const std::string& accsesstoken, const std::string& deviceModel,
                                  const std::string& pushNotification, const std::string& os, int is_data_check,
                                  std::optional<int> isRewriting = std::nullopt);
};

class MessageSocialLogin : public Message {
 public:
  MessageSocialLogin(Callback callback, int snsId, const std::string& accsesstoken,
                     std::optional<int> isRewriting = std::nullopt);
};

// The clubs that are linked to a social account.
class MessageSocialUserInfo : public Message {
 public:
  MessageSocialUserInfo(Callback callback, int sns_type, const std::string& access_token);

  std::vector<std::shared_ptr<DivisionUser>> mUserList;

 private:
  // The outcome of GetListData is the outcome of Read.
  bool Read(const Json& data) override { return GetListData(data, "user_list", mUserList); }
};

class MessageSocialUserLoginCheck : public Message {
 public:
  MessageSocialUserLoginCheck(Callback callback, const std::vector<UserSpData>& user_social_data);

  // `sns_type` ties an answer to the network asked about in `user_social_data`; go by it rather
  // than by position.
  std::vector<UserSocials> m_social_logins;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
