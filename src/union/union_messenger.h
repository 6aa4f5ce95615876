// The one way of the union's screens to the server: each call sends one request and marks the messenger busy; its
// reply is kept here. A screen polls IsConnect once a frame until it is false, then reads mStatusCode and the caches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/command_forward.h"
#include "api/status_code.h"
#include "api/union_cup_records.h"
#include "core/session_types.h"
#include "core/uniform_items.h"
#include "masterdata/tables/guild_item_stack.h"
#include "model/user_box.h"
#include "platform/base/date_time.h"
#include "union/guild.h"

struct TeamData;
namespace Network {
class Message;
}

namespace UnionClient {

// Each property is the field itself, to read or to set.
#define UNION_MESSENGER_PROPERTY(name, field) \
  auto& name() { return field; }              \
  const auto& name() const { return field; }

class UnionMessenger : public std::enable_shared_from_this<UnionMessenger> {
 public:
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;  // Empty for none.

  enum class UnionSearchMode { FREE_SEARCH = 0, SCOUT = 1 };
  enum class GUILD_BOX_FILTER_TYPE { NONE = 0, ALL, ITEM, PC_FOOTBALLER, ALL_FOOTBALLER, NUM };
  enum class GUILD_BOX_HISTORY_TYPE { NONE = 0, RECIEVE, SEND, NUM };

  // Made on first use; forgotten when the union scene is left, so that each visit starts with empty caches.
  static bool IsInstance() { return static_cast<bool>(m_instance); }
  static UnionMessenger* Instance();
  static void DestroyInstance() { m_instance.reset(); }

  // True while a request is in flight, also while a dialog offers to send it again. A request that an error takes
  // to the title or the top, or that the player gives up, reaches no reply: leaving the screen for it ends the wait.
  bool IsConnect() const { return m_connect; }
  // The request ends without a reply, so that the screen waiting for it takes it as refused.
  void Abandon() {
    if (!std::exchange(m_connect, false)) return;
    m_statusCode = Network::StatusCode::CLIENT_NETWORK_TIMEOUT;
  }

  // Empties the union's caches.
  void init();
  void SearchInit();
  void SearchUserInit() { m_guildScoutCandidates.clear(); }
  void SetFreeForcusPanel(int no) { m_freeForcusPanel = no; }
  void SetScoutGuildData(std::shared_ptr<Guild> guild_data) { m_scoutGuildData = std::move(guild_data); }
  // Whether the last log or trophy request was about the user's own union.
  bool IsMyGuildData() const;
  // Finds the user's own row in the running cup's result.
  void SearchMineGuildCupMember();
  // Once a frame while mMasterDownload holds: waits for the changed tables, then tells of a new version.
  void MasterDownload();

  // The requests. None refuses while another is in flight: the callers wait for IsConnect.
  // Without an id, the user's own union, whose caches are emptied first.
  void GetGuild(std::optional<int> guild_id = std::nullopt);
  void GetGuildUsers(std::optional<int> guild_id = std::nullopt);
  void GetGuildNotices(std::optional<int> guild_id = std::nullopt, std::optional<int> limit = std::nullopt,
                       std::optional<int> offset = std::nullopt);
  void GetGuildItemStacks(std::optional<int> category = std::nullopt);
  // Sends only what is given. On success mGuild takes the settings, the role swaps mirrored as the server makes them.
  void SaveGuild(std::shared_ptr<FieldGuildUniformItems> field, std::shared_ptr<KeeperGuildUniformItems> keeper,
                 std::optional<int> nationality_id, std::optional<int> language_id, std::optional<int> emblem,
                 std::optional<int> stance, std::optional<std::string> comment,
                 std::optional<int> master_user_id = std::nullopt,
                 std::optional<int> sub_master1_user_id = std::nullopt,
                 std::optional<int> sub_master2_user_id = std::nullopt);
  void CancelGuildUsers();
  void GetGuildScoutCandidates(std::optional<int> cnt, int type, std::optional<std::string> value);
  void AcceptGuildJoinProposals(int user_id);
  void DeclineGuildJoinProposals(int user_id);
  void WithdrawGuildScoutProposals(int user_id);
  void ForcedWithdrawGuilds(int user_id);
  void ProposeGuildScouts(int user_id, std::optional<std::string> comment);
  // The new union's emblem and kits are the game's starting ones.
  void GuildSignUp(const std::string& name, int nationality_id, int language_id, int stance_id,
                   std::optional<std::string> comment, const std::string& chat_room_id);
  void GetGuildCandidates(std::optional<int> cnt, int type, std::optional<std::string> value, UnionSearchMode mode,
                          std::optional<int> own_nationality);
  void ProposeGuildJoins(int guild_id, std::optional<std::string> comment);
  void WithdrawGuildJoinProposals(int guild_id);
  void GetGuildUserProposals(int type);
  void GuildScoutConditionSetting(int nationality_id, int guild_stance_id, int language_id,
                                  std::optional<std::string> message);
  void WithdrawGuildScoutConditionSetting();
  void AcceptGuildScoutProposals(int guild_id);
  void DeclineGuildScoutProposals(int guild_id);
  void SendGuildBoxes(int targetType, int targetId, std::optional<int> cnt);
  void GetGuildBoxItems(std::optional<int> limit, GUILD_BOX_FILTER_TYPE filterType, std::optional<int> offset);
  void ReceiveGuildBoxItem(int item_id);
  void GetGuildBoxHistories(int page, GUILD_BOX_HISTORY_TYPE type);
  // Without an id, the user's own union.
  void GetGuildAchievements(std::optional<int> guild_id);
  void GetGuildCupResults(int guild_id, int schedule_id);

  // The union cup's days, from the schedule's row. The day is 1 to 7, a pause counting as the day before it, and 0
  // outside the cup; schedule 0 is day 1.
  static int GetGuildCupDay(int schedule_id);
  // Between two play days.
  static bool GetGuildCupInterval(int schedule_id);
  // Until the next play day begins; zero on day 7 and outside the cup.
  static platform::TimeSpan GetNextPhaseBeginTimer(int schedule_id);
  // Until the present play day ends, or with `last` until the cup ends.
  static platform::TimeSpan GetLimitTime(int schedule_id, bool last);

  UNION_MESSENGER_PROPERTY(mCommand, m_command)
  UNION_MESSENGER_PROPERTY(mStatusCode, m_statusCode)
  UNION_MESSENGER_PROPERTY(mMasterDownload, m_masterDownload)
  UNION_MESSENGER_PROPERTY(mNotBelong, m_notBelong)
  UNION_MESSENGER_PROPERTY(mGuild, m_guild)
  UNION_MESSENGER_PROPERTY(mGuildInvitingCount, m_guildInvitingCount)
  UNION_MESSENGER_PROPERTY(mFinishedGuildCupWaits, m_finishedGuildCupWaits)
  UNION_MESSENGER_PROPERTY(mCurrentGuildCupResult, m_currentGuildCupResult)
  UNION_MESSENGER_PROPERTY(mCurrentGuildCupScheduleId, m_currentGuildCupScheduleId)
  UNION_MESSENGER_PROPERTY(mGuildMembers, m_guildMembers)
  UNION_MESSENGER_PROPERTY(mGuildInviting, m_guildInviting)
  UNION_MESSENGER_PROPERTY(mGuildInvited, m_guildInvited)
  UNION_MESSENGER_PROPERTY(mGuildJoinCandidates, m_guildJoinCandidates)
  UNION_MESSENGER_PROPERTY(mGuildScoutCandidates, m_guildScoutCandidates)
  UNION_MESSENGER_PROPERTY(mGuildStatuses, m_guildStatuses)
  UNION_MESSENGER_PROPERTY(mGuildScoutUser, m_guildScoutUser)
  UNION_MESSENGER_PROPERTY(mGuildItemStacks, m_guildItemStacks)
  UNION_MESSENGER_PROPERTY(mGuildGetAchievements, m_guildGetAchievements)
  UNION_MESSENGER_PROPERTY(mGuildAchievementStatuses, m_guildAchievementStatuses)
  UNION_MESSENGER_PROPERTY(mGuildNoticeMy, m_guildNoticeMy)
  UNION_MESSENGER_PROPERTY(mNoticeTotalCountMy, m_noticeTotalCountMy)
  UNION_MESSENGER_PROPERTY(mGuildNoticeOther, m_guildNoticeOther)
  UNION_MESSENGER_PROPERTY(mNoticeTotalCountOther, m_noticeTotalCountOther)
  UNION_MESSENGER_PROPERTY(mGifts, m_gifts)
  UNION_MESSENGER_PROPERTY(mItems, m_items)
  UNION_MESSENGER_PROPERTY(mBoxItemTotalCount, m_boxItemTotalCount)
  UNION_MESSENGER_PROPERTY(mOwnedFootballers, m_ownedFootballers)
  UNION_MESSENGER_PROPERTY(mUserTeams, m_userTeams)
  UNION_MESSENGER_PROPERTY(mNowPage, m_nowPage)
  UNION_MESSENGER_PROPERTY(mMaxPage, m_maxPage)
  UNION_MESSENGER_PROPERTY(mCountPerPage, m_countPerPage)
  UNION_MESSENGER_PROPERTY(mUserBoxHistories, m_userBoxHistories)
  UNION_MESSENGER_PROPERTY(mMineGuildCupMember, m_mineGuildCupMember)
  UNION_MESSENGER_PROPERTY(mScheduleId, m_schedule_id)
  UNION_MESSENGER_PROPERTY(mGuildCupResult, m_guildCupResult)
  UNION_MESSENGER_PROPERTY(mScoutGuildData, m_scoutGuildData)
  UNION_MESSENGER_PROPERTY(mFreeForcusPanel, m_freeForcusPanel)

 private:
  using Message = Network::Message;

  // Marks the request sent. Every callback ends with Finish, which stores the status and clears the busy mark.
  void Sent(Network::Command command);
  bool Finish(bool handled);
  // A handled refusal: 54 sets mNotBelong, any other clears it, a code outside the list is not handled.
  bool Refused(Message& message, std::initializer_list<Network::StatusCode> codes, bool touch_not_belong = true);
  template <class T, class... Args>
  void Start(Network::Command command, bool (UnionMessenger::*callback)(Message&), Args&&... args);

  bool callbackGuildSignUp(Message& message);
  bool callbackGetGuild(Message& message);
  bool callbackSaveGuild(Message& message);
  bool callbackGetGuildUsers(Message& message);
  bool callbackGetGuildCandidates(Message& message);
  bool callbackProposeGuildJoins(Message& message);
  bool callbackWithdrawGuildJoinProposals(Message& message);
  bool callbackAcceptGuildJoinProposals(Message& message);
  bool callbackDeclineGuildJoinProposals(Message& message);
  bool callbackCancelGuildUsers(Message& message);
  bool callbackGetGuildUserProposals(Message& message);
  bool callbackGuildScoutConditionSetting(Message& message);
  bool callbackWithdrawGuildScoutConditionSetting(Message& message);
  bool callbackGetGuildScoutCandidates(Message& message);
  bool callbackProposeGuildScouts(Message& message);
  bool callbackWithdrawGuildScoutProposals(Message& message);
  bool callbackAcceptGuildScoutProposals(Message& message);
  bool callbackDeclineGuildScoutProposals(Message& message);
  bool callbackForcedWithdrawGuilds(Message& message);
  bool callbackGetGuildItemStacks(Message& message);
  bool callbackSendGuildBoxes(Message& message);
  bool callbackGetGuildBoxItems(Message& message);
  bool callbackReceiveGuildBoxItem(Message& message);
  bool callbackGetGuildBoxHistories(Message& message);
  bool callbackGetGuildAchievements(Message& message);
  bool callbackGetGuildNotices(Message& message);
  bool callbackGetGuildCupResults(Message& message);

  static std::shared_ptr<UnionMessenger> m_instance;

  Network::Command m_command{};
  Network::StatusCode m_statusCode = Network::StatusCode::BEFORE_SEND;
  bool m_masterDownload = false;
  bool m_connect = false;
  bool m_notBelong = false;
  std::shared_ptr<Guild> m_guild;
  int m_guildInvitingCount = 0;
  // From the own union's reply: a finished cup's ceremony waits for the club.
  bool m_finishedGuildCupWaits = false;
  std::shared_ptr<GuildCupResult> m_currentGuildCupResult;
  std::optional<int> m_currentGuildCupScheduleId;
  List<GuildMember> m_guildMembers;
  List<GuildMember> m_guildInviting;
  List<GuildMember> m_guildInvited;
  List<Guild> m_guildJoinCandidates;
  List<GuildScoutUser> m_guildScoutCandidates;
  List<GuildStatus> m_guildStatuses;
  std::shared_ptr<GuildScoutUser> m_guildScoutUser;  // Null: no wish published.
  List<GuildItemStack> m_guildItemStacks;            // By the items' `seq`.
  List<GuildGetAchievement> m_guildGetAchievements;
  List<GuildAchievementStatus> m_guildAchievementStatuses;
  List<GuildNotice> m_guildNoticeMy;
  int m_noticeTotalCountMy = 0;
  List<GuildNotice> m_guildNoticeOther;
  int m_noticeTotalCountOther = 0;
  std::optional<int> m_get_guild_notice_guild_id;  // None: the own union.
  std::shared_ptr<Guild> m_guild_temp;             // What a save in flight will make of the union.
  List<Gift> m_gifts;
  List<GuildBox> m_items;
  int m_boxItemTotalCount = 0;
  OwnedFootballerMap m_ownedFootballers;
  List<TeamData> m_userTeams;
  int m_nowPage = 0, m_maxPage = 0, m_countPerPage = 0;
  List<UserBoxHistory> m_userBoxHistories;
  std::shared_ptr<GuildCupMember> m_mineGuildCupMember;
  int m_schedule_id = 0;
  std::shared_ptr<GuildCupResult> m_guildCupResult;
  std::shared_ptr<Guild> m_scoutGuildData;
  int m_forcedWithdrawUserId = 0;
  int m_guildJoinUserId = 0;
  int m_freeForcusPanel = 0;
};

#undef UNION_MESSENGER_PROPERTY

}  // namespace UnionClient
