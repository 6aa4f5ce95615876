/*
 * Declares one message class for each request about the user's account, notices, nicknames,
 * adverts and footballers. A caller constructs a message with its callback and parameters; when
 * the reply arrives, the private Read override fills the public result fields. Those fields hold
 * their defaults until then, so they are meant to be read from the callback on. Classes without a
 * Read override add no result fields of their own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/account_records.h"
#include "api/message.h"
#include "api/nickname.h"
#include "api/user_notice.h"

// Forward declarations are enough because these types appear here only behind shared_ptr. Code
// that looks inside them needs their own headers.
struct AdStatus;
struct AwardItem;
struct GetItem;
struct UniformItemSet;
struct UserBadges;

namespace Network {

class MessageSaveUser : public Message {
 public:
  // Only what is given is sent: `{.emblemItemId = 7}`.
  struct Changes {
    // Designated initializers must follow the order of declaration, so moving a field can stop
    // callers from compiling.
    std::optional<std::string> clubName = {};
    std::optional<std::string> shortClubName = {};
    std::optional<int> emblemItemId = {};
    std::optional<int> hometownId = {};
    std::optional<int> nationalityId = {};
    std::optional<int> clubPhraseId = {};
    std::optional<int> nicknameId = {};
    std::optional<int> tutorialStatus = {};
    // 64 bits wide, unlike the other numbers here; passing it through an int could cut off high
    // bits.
    std::optional<int64_t> gameStatus = {};
    // For the two uniform sets a null pointer takes the part of the empty optional.
    std::shared_ptr<UniformItemSet> fieldUniformItems = {};
    std::shared_ptr<UniformItemSet> keeperUniformItems = {};
    std::optional<int> assistantItemId = {};
    std::optional<int> language_id = {};  // -1 counts as not given.
  };

  MessageSaveUser(Callback callback, const Changes& changes);
  // Shorthand for the two progress values. It delegates to the constructor above, so both forms
  // build their parameters in one place.
  MessageSaveUser(Callback callback, std::optional<int> tutorialStatus, std::optional<int64_t> gameStatus)
      : MessageSaveUser(callback, Changes{.tutorialStatus = tutorialStatus, .gameStatus = gameStatus}) {}

  std::vector<std::shared_ptr<GetItem>> mGetItems;
  std::vector<std::shared_ptr<AwardItem>> mGetAwards;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;

 private:
  bool Read(const Json& data) override;
};

// Never retried, and fails without a dialog.
class MessageGetBadge : public Message {
 public:
  MessageGetBadge(int max_team_power, Callback callback, std::vector<std::string> version_list = {});

  // "user_badges", which may be null.
  static bool GetDataBadge(const Json& data, std::shared_ptr<UserBadges>& badges);

  // Null before the reply and possibly after a successful one, so test it before use.
  std::shared_ptr<UserBadges> mUserBadges;
  // One entry for each AD_TYPE from 1 to 4; empty for a kind that the reply leaves out.
  std::vector<std::shared_ptr<AdStatus>> mAdSatuses;

 private:
  bool Read(const Json& data) override;
};

class MessageGetUserNotices : public Message {
 public:
  MessageGetUserNotices(Callback callback, std::optional<int> limit, std::optional<int> filter_type,
                        std::optional<int> offset);

  std::vector<std::shared_ptr<UserNotice>> mUserNotices;
  // Taken from the reply's own count, not from the size of mUserNotices, so the two need not
  // agree.
  int mTotalCount = 0;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserNotices : public Message {
 public:
  MessageSaveUserNotices(Callback callback, int id);
};

class MessageGetUserList : public Message {
 public:
  explicit MessageGetUserList(Callback callback, std::vector<std::string> version_list = {});

  std::vector<std::shared_ptr<DivisionUser>> mUserList;
  std::vector<int> mDivisionIdList;
  // Stays 0 if reading either list before it fails.
  int mActiveDivisionId = 0;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserActiveDivision : public Message {
 public:
  MessageSaveUserActiveDivision(Callback callback, const std::string& uuid, int divisionId);
};

class MessageGetUserNicknames : public Message {
 public:
  explicit MessageGetUserNicknames(Callback callback);

  std::vector<std::shared_ptr<Nickname>> mNicknames;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserNicknames : public Message {
 public:
  MessageSaveUserNicknames(Callback callback, int id);
};

// On success it also replaces the session's advert statuses.
class MessageSaveUserAdStatus : public Message {
 public:
  // watch_time is passed on as the caller wrote it; its format is not checked here.
  MessageSaveUserAdStatus(int ad_type, const std::string& watch_time, Callback callback);

  std::vector<std::shared_ptr<AwardItem>> mRewards;
  // Laid out like the list in MessageGetBadge: four entries after a successful reading, the kind
  // minus 1 as index, null for a missing kind.
  std::vector<std::shared_ptr<AdStatus>> mAdStatus;

 private:
  bool Read(const Json& data) override;
};

class MessageSaveUserContentStatus : public Message {
 public:
  MessageSaveUserContentStatus(int content_status, Callback callback);
};

class MessageAddUserFootballer : public Message {
 public:
  explicit MessageAddUserFootballer(Callback callback);

  // A map, whereas MessageSaveUser delivers its footballers as a list; each is filled by a
  // different helper.
  OwnedFootballerMap mOwnedFootballers;
  std::vector<std::shared_ptr<TeamData>> mTeamDataList;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
