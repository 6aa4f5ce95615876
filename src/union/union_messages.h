// The union's requests. Only the union messenger sends them (the union cup's sends GetGuild too).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "api/union_cup_records.h"
#include "core/uniform_items.h"
#include "masterdata/tables/guild_item_stack.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "union/guild.h"

namespace Network {

// A list whose key must be there: null leaves it absent.
template <class T>
using OptionalList = std::optional<std::vector<std::shared_ptr<T>>>;

// Founds a union led by the user.
class MessageGuildSignUp : public Message {
 public:
  MessageGuildSignUp(Callback callback, std::string guild_name, const FieldGuildUniformItems& field,
                     const KeeperGuildUniformItems& keeper, int nationality_id, int language_id,
                     int guild_emblem_guild_item_id, int guild_stance_id, std::optional<std::string> guild_comment,
                     std::string guild_chat_room_no);
};

// A union, the user's own without an id: with its waiting applications, its running cup and the first page of its log.
class MessageGetGuild : public Message {
 public:
  MessageGetGuild(Callback callback, std::optional<int> guild_id, std::vector<std::string> master_check_list);

  std::shared_ptr<Guild> mGuild;
  int mGuildInvitingCount = 0;
  std::optional<int> mCurrentGuildCupScheduleId;
  std::shared_ptr<GuildCupResult> mCurrentGuildCupResult;
  // A cup that the club played in is over and its ceremony waits for the club to enter the union cup.
  bool mFinishedGuildCupWaits = false;
  OptionalList<GuildNotice> mGuildNotice;
  int mTotalCount = 0;

 private:
  // A success without its union is no answer. Without the ceremony's mark nothing waits.
  bool Read(const Json& data) override {
    return GetData(data, "guild", mGuild) && mGuild && GetData(data, "guild_inviting_count", mGuildInvitingCount) &&
           GetData(data, "current_guild_cup_schedule_id", mCurrentGuildCupScheduleId) &&
           GetData(data, "current_guild_cup_result", mCurrentGuildCupResult) &&
           (!IsKeyData(data, "finished_guild_cup_waits") ||
            GetData(data, "finished_guild_cup_waits", mFinishedGuildCupWaits)) &&
           GetOptionalListData(data, "guild_notices", mGuildNotice) && GetData(data, "total_count", mTotalCount);
  }
};

// A union's members, the clubs that applied to it and those it invited; the user's own union without an id.
class MessageGetGuildUsers : public Message {
 public:
  MessageGetGuildUsers(Callback callback, std::optional<int> guild_id);

  // Null reads as empty; the marks tell which lists the reply held, as another union's applications and invitations
  // come as null to outsiders. Nothing is set unless all three were read.
  std::vector<std::shared_ptr<GuildMember>> mGuildMembers, mGuildInviting, mGuildInvited;
  bool mHasGuildMembers = false, mHasGuildInviting = false, mHasGuildInvited = false;

 private:
  bool Read(const Json& data) override {
    OptionalList<GuildMember> members, inviting, invited;
    if (!GetOptionalListData(data, "guild_members", members) ||
        !GetOptionalListData(data, "guild_inviting", inviting) || !GetOptionalListData(data, "guild_invited", invited))
      return false;
    mHasGuildMembers = members.has_value();
    mHasGuildInviting = inviting.has_value();
    mHasGuildInvited = invited.has_value();
    mGuildMembers = std::move(members).value_or(std::vector<std::shared_ptr<GuildMember>>{});
    mGuildInviting = std::move(inviting).value_or(std::vector<std::shared_ptr<GuildMember>>{});
    mGuildInvited = std::move(invited).value_or(std::vector<std::shared_ptr<GuildMember>>{});
    return true;
  }
};

// Unions that fit a search: `value` is always sent, null included.
class MessageGetGuildCandidates : public Message {
 public:
  MessageGetGuildCandidates(Callback callback, std::optional<int> cnt, int type, std::optional<std::string> value,
                            std::optional<int> search_flg, std::optional<int> own_nationality);

  std::vector<std::shared_ptr<Guild>> mGuildJoinCandidates;  // Null reads as empty.

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "guild_join_candidates") && GetListData(data, "guild_join_candidates", mGuildJoinCandidates);
  }
};

// A union request that names one union or one club, with the note that an application or an invitation carries.
class GuildAnswerMessage : public Message {
 protected:
  GuildAnswerMessage(Command command, Callback callback, std::string_view key, int id,
                     std::optional<std::string> comment = std::nullopt)
      : Message(command, std::move(callback)) {
    Param(key, id);
    Param("comment", comment);
  }
};

// The replies that answer with the user's applications and invitations.
class GuildStatusesMessage : public GuildAnswerMessage {
 public:
  OptionalList<GuildStatus> mGuildStatuses;

 protected:
  using GuildAnswerMessage::GuildAnswerMessage;
  bool Read(const Json& data) override { return GetOptionalListData(data, "guild_statuses", mGuildStatuses); }
};

class MessageProposeGuildJoins : public GuildStatusesMessage {
 public:
  MessageProposeGuildJoins(Callback callback, int guild_id, std::optional<std::string> comment);
};

class MessageWithdrawGuildJoinProposals : public GuildStatusesMessage {
 public:
  MessageWithdrawGuildJoinProposals(Callback callback, int guild_id);
};

class MessageDeclineGuildScoutProposals : public GuildStatusesMessage {
 public:
  MessageDeclineGuildScoutProposals(Callback callback, int guild_id);
};

// An answer to an application: the applications still waiting.
class GuildInvitingMessage : public GuildAnswerMessage {
 public:
  OptionalList<GuildMember> mGuildInviting;

 protected:
  using GuildAnswerMessage::GuildAnswerMessage;
  bool Read(const Json& data) override { return GetOptionalListData(data, "guild_inviting", mGuildInviting); }
};

class MessageAcceptGuildJoinProposals : public GuildInvitingMessage {
 public:
  MessageAcceptGuildJoinProposals(Callback callback, int user_id);
};

class MessageDeclineGuildJoinProposals : public GuildInvitingMessage {
 public:
  MessageDeclineGuildJoinProposals(Callback callback, int user_id);
};

// Leaves the union; a leader alone in it disbands it.
class MessageCancelGuildUsers : public Message {
 public:
  explicit MessageCancelGuildUsers(Callback callback);
};

// The wish that the user published, and the union's answers to it or the user's applications (by `type`).
class MessageGetGuildUserProposals : public Message {
 public:
  MessageGetGuildUserProposals(Callback callback, int type);

  OptionalList<GuildStatus> mGuildStatuses;
  std::shared_ptr<GuildScoutUser> mGuildScoutUser;  // Null: no wish published.

 private:
  bool Read(const Json& data) override {
    return GetOptionalListData(data, "guild_statuses", mGuildStatuses) &&
           GetData(data, "guild_scout_user", mGuildScoutUser);
  }
};

// Publishes the user's wish to join a union.
class MessageGuildScoutConditionSetting : public Message {
 public:
  MessageGuildScoutConditionSetting(Callback callback, std::optional<int> nationality_id,
                                    std::optional<int> guild_stance_id, std::optional<int> language_id,
                                    std::optional<std::string> message);

  std::shared_ptr<GuildScoutUser> mGuildScoutUser;

 private:
  bool Read(const Json& data) override { return GetData(data, "guild_scout_user", mGuildScoutUser); }
};

class MessageWithdrawGuildScoutConditionSetting : public Message {
 public:
  explicit MessageWithdrawGuildScoutConditionSetting(Callback callback);
};

// Clubs that published a wish to join and fit a search.
class MessageGetGuildScoutCandidates : public Message {
 public:
  MessageGetGuildScoutCandidates(Callback callback, std::optional<int> cnt, int type, std::optional<std::string> value,
                                 std::optional<int> own_nationality);

  OptionalList<GuildScoutUser> mGuildScoutCandidates;

 private:
  bool Read(const Json& data) override {
    return GetOptionalListData(data, "guild_scout_candidates", mGuildScoutCandidates);
  }
};

// An invitation of the union's: the invitations still out.
class GuildInvitedMessage : public GuildAnswerMessage {
 public:
  OptionalList<GuildMember> mGuildInvited;

 protected:
  using GuildAnswerMessage::GuildAnswerMessage;
  bool Read(const Json& data) override { return GetOptionalListData(data, "guild_invited", mGuildInvited); }
};

class MessageProposeGuildScouts : public GuildInvitedMessage {
 public:
  MessageProposeGuildScouts(Callback callback, int user_id, std::optional<std::string> comment);
};

class MessageWithdrawGuildScoutProposals : public GuildInvitedMessage {
 public:
  MessageWithdrawGuildScoutProposals(Callback callback, int user_id);
};

// Joins the union that invited the user.
class MessageAcceptGuildScoutProposals : public Message {
 public:
  MessageAcceptGuildScoutProposals(Callback callback, int guild_id);
};

// Expels a member.
class MessageForcedWithdrawGuilds : public Message {
 public:
  MessageForcedWithdrawGuilds(Callback callback, int user_id);
};

// The union's emblems and kit parts.
class MessageGetGuildItemStacks : public Message {
 public:
  MessageGetGuildItemStacks(Callback callback, std::optional<int> category);

  OptionalList<GuildItemStack> mItems;

 private:
  bool Read(const Json& data) override { return GetOptionalListData(data, "items", mItems); }
};

// Changes the union's settings and roles: only what is given is sent.
class MessageSaveGuild : public Message {
 public:
  MessageSaveGuild(Callback callback, std::shared_ptr<FieldGuildUniformItems> fieldUniformItems,
                   std::shared_ptr<KeeperGuildUniformItems> keeperUniformItems, std::optional<int> guildNationalityId,
                   std::optional<int> guildLanguageId, std::optional<int> guildEmblemGuildItemId,
                   std::optional<int> guildStanceId, std::optional<std::string> guildComment,
                   std::optional<int> masterUserId, std::optional<int> subMaster1UserId,
                   std::optional<int> subMaster2UserId);

  std::shared_ptr<FieldGuildUniformItems> m_fieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> m_keeperGuildUniformItems;
  std::optional<int> m_guildNationalityId;
  std::optional<int> m_guildLanguageId;
  std::optional<int> m_guildEmblemGuildItemId;
  std::optional<int> m_guildStanceId;
  std::optional<std::string> m_guildComment;
  std::optional<int> m_masterUserId;
  std::optional<int> m_subMaster1UserId;  // 0 empties the slot.
  std::optional<int> m_subMaster2UserId;
};

// Puts something of the user's into the union box.
class MessageSendGuildBoxes : public Message {
 public:
  MessageSendGuildBoxes(Callback callback, int sendType, int sendId, std::optional<int> cnt);

  int m_sendType;
  int m_sendId;
  std::optional<int> m_cnt;
  // As mapped: neither owned by the user nor set up.
  OptionalList<OwnedFootballerData> mUserFootballers;
  OptionalList<TeamData> mUserTeams;

 private:
  bool Read(const Json& data) override {
    return GetOptionalListData(data, "user_footballers", mUserFootballers) &&
           GetOptionalListData(data, "user_teams", mUserTeams);
  }
};

// Takes one entry out of the union box.
class MessageReceiveGuildBoxItem : public Message {
 public:
  MessageReceiveGuildBoxItem(Callback callback, int id);

  int m_id;
  OwnedFootballerMap mUserFootballers;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;  // The user's own; null reads as empty.

 private:
  bool Read(const Json& data) override {
    std::optional<std::vector<std::shared_ptr<TeamData>>> teams;
    if (!GetOwnedFootballerData(data, mUserFootballers) || !GetOptionalUserTeams(data, teams)) return false;
    mUserTeams = teams.value_or(std::vector<std::shared_ptr<TeamData>>{});
    return true;
  }
};

// A page of the union box.
class MessageGetGuildBoxItems : public Message {
 public:
  MessageGetGuildBoxItems(Callback callback, std::optional<int> limit, std::optional<int> filter_type,
                          std::optional<int> offset);

  std::vector<std::shared_ptr<GuildBox>> mItems;  // Null reads as empty.
  int mTotalCount = 0;
  int mProcessingGuildBoxCount = 0;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "items") && GetListData(data, "items", mItems) &&
           GetData(data, "total_count", mTotalCount) &&
           GetData(data, "processing_guild_box_count", mProcessingGuildBoxCount);
  }
};

// A page of what went into and out of the union box.
class MessageGetGuildBoxHistories : public Message {
 public:
  MessageGetGuildBoxHistories(Callback callback, int page, std::optional<int> type);

  int mNowPage = 0;
  int mMaxPage = 0;
  int mCountPerPage = 0;
  std::vector<std::shared_ptr<GuildBoxSendHistory>> mGuildBoxSendHistories;
  std::vector<std::shared_ptr<GuildBoxReceiveHistory>> mGuildBoxReceiveHistories;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "now_page", mNowPage) && GetData(data, "max_page", mMaxPage) &&
           GetData(data, "count_per_page", mCountPerPage) && IsKeyData(data, "guild_box_send_histories") &&
           GetListData(data, "guild_box_send_histories", mGuildBoxSendHistories) &&
           IsKeyData(data, "guild_box_receive_histories") &&
           GetListData(data, "guild_box_receive_histories", mGuildBoxReceiveHistories);
  }
};

// A union's trophies and how far it has come on each kind; the user's own without an id.
class MessageGetGuildAchievements : public Message {
 public:
  MessageGetGuildAchievements(Callback callback, std::optional<int> guild_id);

  OptionalList<GuildGetAchievement> mGuildGetAchievements;
  OptionalList<GuildAchievementStatus> mGuildAchievementStatuses;

 private:
  bool Read(const Json& data) override {
    return GetOptionalListData(data, "guild_get_achievements", mGuildGetAchievements) &&
           GetOptionalListData(data, "guild_achievement_statuses", mGuildAchievementStatuses);
  }
};

// A page of a union's log. The key is singular here, unlike GetGuild's.
class MessageGetGuildNotices : public Message {
 public:
  MessageGetGuildNotices(Callback callback, std::optional<int> guild_id, std::optional<int> limit,
                         std::optional<int> offset);

  OptionalList<GuildNotice> mGuildNotice;
  int mTotalCount = 0;

 private:
  bool Read(const Json& data) override {
    return GetOptionalListData(data, "guild_notice", mGuildNotice) && GetData(data, "total_count", mTotalCount);
  }
};

}  // namespace Network
