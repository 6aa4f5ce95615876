/*
 * Sends the union screens' requests to the server and keeps what the replies say about the
 * player's union, other unions, scouting, gift boxes and the union cup. A request method goes
 * through Start, which records the command, sends the message with its callback and sets
 * m_connect. The callback stores the status, drops a reply of another command, copies the data
 * into the caches and ends in Finish or Refused, which clear m_connect. Some requests leave an id
 * or a draft in a member for their callback, so a second one before the reply would change what
 * the first reply is matched with. The cup day methods at the end send nothing and work from the
 * schedule table alone.
 */
#include "union/union_messenger.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "api/command.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "model/team_data.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_messages.h"
#include "union/union_messages.h"

namespace UnionClient {
namespace {

using Network::Command;
using Network::StatusCode;
using TimeSpan = platform::TimeSpan;

// The table entry is dereferenced at once, so the name must be one that the constant table holds.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Returns a copy of the union scene's entry, which GetGuild sends along with its request. The
// bounds-checked at() throws if the list has no entry for the scene, instead of reading past it.
std::vector<std::string> CheckList() {
  return SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneName::UNION));
}

// Gives 0 while no user record is loaded, so callers can compare the result without a null check.
int OwnGuildId() {
  const auto user = GameStateManager::mUserData.mValue();
  return user ? user->guild_id : 0;
}

// The user's union as the reply tells it: the session learns the reply's user record only after the reply is handled,
// and a club that was let in or expelled while away would have its log filed under the wrong union.
int OwnGuildId(const Network::Message& message) {
  // A reply without a user record falls back to the session's record, and to 0 when that is
  // missing too.
  return message.mUserData ? message.mUserData->guild_id : OwnGuildId();
}

// Replaces a cache with a list that the reply holds; an absent list keeps it.
template <class T>
void Take(std::vector<std::shared_ptr<T>>& cache, std::optional<std::vector<std::shared_ptr<T>>>& reply) {
  // Only a missing list keeps the cache: a list that is present but empty replaces it and so
  // clears it. The contents are moved out, so the reply's field must not be read after this.
  if (reply) cache = std::move(*reply);
}

// The seven days of a cup and the pauses after the first six: day N is [N-1][0..1], its pause runs from the end of
// day N to the start of day N+1.
struct CupDays {
  // Copies the fourteen texts out of the table row into an array, so that the day methods can loop
  // over an index instead of naming each column.
  explicit CupDays(const GuildCupSchedulesData& schedule)
      : zone(schedule.time_zone_type),
        days{{{schedule.day_1_start_at, schedule.day_1_end_at},
              {schedule.day_2_start_at, schedule.day_2_end_at},
              {schedule.day_3_start_at, schedule.day_3_end_at},
              {schedule.day_4_start_at, schedule.day_4_end_at},
              {schedule.day_5_start_at, schedule.day_5_end_at},
              {schedule.day_6_start_at, schedule.day_6_end_at},
              {schedule.day_7_start_at, schedule.day_7_end_at}}} {}

  // The index is the day minus one, so 0 to 6 are valid.
  bool InDay(int index) const { return GameStateManager::IsWithinTheTime(zone, days[index][0], days[index][1]); }
  // Reads the start of the following day as well, so the index may only run from 0 to 5; 6 would
  // read past the end of the array. Index 1 covers the time from the end of day 2 to the start of
  // day 3.
  bool InPauseAfter(int index) const {
    return GameStateManager::IsWithinTheTime(zone, days[index][1], days[index + 1][0]);
  }
  // Until the text's moment; zero once it has passed.
  TimeSpan Until(const std::string& end) const {
    TimeSpan left;
    // Only the remaining time written to left is wanted here, so the yes-or-no result is dropped.
    GameStateManager::IsWithinTheTime(zone, {}, end, left);
    return left;
  }

  // Passed with each comparison, so that the day texts are all read by the schedule's own zone
  // type.
  int zone;
  std::array<std::array<std::string, 2>, 7> days;
};

}  // namespace

// The owning pointer. Requests under way hold only weak pointers to the messenger, so they do not
// keep it alive once this one is released.
std::shared_ptr<UnionMessenger> UnionMessenger::m_instance;

UnionMessenger* UnionMessenger::Instance() {
  // Built on first use. It has to be owned by a shared_ptr, because Start calls shared_from_this,
  // which throws on an object that no shared_ptr owns.
  if (!m_instance) m_instance = std::make_shared<UnionMessenger>();
  return m_instance.get();
}

// Empties the cached union data, and is also run by GetGuild before it loads the player's own
// union. The request state (m_command, m_statusCode, m_connect) and a pending m_masterDownload are
// left alone, so a reload neither ends a wait nor loses the notice about new tables.
void UnionMessenger::init() {
  m_notBelong = false;
  m_guild = nullptr;
  m_guildInvitingCount = 0;
  m_finishedGuildCupWaits = false;
  m_currentGuildCupResult = nullptr;
  m_currentGuildCupScheduleId.reset();
  m_guildMembers.clear();
  m_guildInviting.clear();
  m_guildInvited.clear();
  m_guildJoinCandidates.clear();
  m_guildScoutCandidates.clear();
  m_guildStatuses.clear();
  m_guildScoutUser = nullptr;
  m_guildItemStacks.clear();
  m_guildGetAchievements.clear();
  m_guildAchievementStatuses.clear();
  m_guildNoticeMy.clear();
  m_noticeTotalCountMy = 0;
  m_guildNoticeOther.clear();
  m_noticeTotalCountOther = 0;
  // With the draft gone, the reply to a SaveGuild still under way finds nothing to merge and
  // leaves the freshly loaded union as it is.
  m_guild_temp = nullptr;
  m_gifts.clear();
  m_items.clear();
  m_boxItemTotalCount = 0;
  m_ownedFootballers.clear();
  m_userTeams.clear();
  m_nowPage = m_maxPage = m_countPerPage = 0;
  m_mineGuildCupMember = nullptr;
  m_schedule_id = 0;
  m_scoutGuildData = nullptr;
  m_forcedWithdrawUserId = 0;
  m_guildJoinUserId = 0;
  m_freeForcusPanel = 0;
}

// Drops the results of both searches, for unions and for users to scout, and leaves the rest of
// the cache in place.
void UnionMessenger::SearchInit() {
  m_guildJoinCandidates.clear();
  m_guildScoutCandidates.clear();
}

// Tells whose data was asked for last by GetGuildNotices or GetGuildAchievements, which both store
// the id; no id stands for the player's own union. With own union 12, an unset id or 12 gives true
// and 15 gives false.
bool UnionMessenger::IsMyGuildData() const {
  return !m_get_guild_notice_guild_id || *m_get_guild_notice_guild_id == OwnGuildId();
}

void UnionMessenger::SearchMineGuildCupMember() {
  // Cleared first, so that a player who is missing from the new result does not keep an entry of
  // the previous one.
  m_mineGuildCupMember = nullptr;
  const auto user = GameStateManager::mUserData.mValue();
  if (!user || !m_currentGuildCupResult) return;
  for (const auto& member : m_currentGuildCupResult->guild_cup_members) {
    // Entries may be null or come without a user; they are passed over, so that the id can be read
    // below.
    if (!member || !member->user) continue;
    if (member->user->user_id == user->user_id) {
      m_mineGuildCupMember = member;
      return;
    }
  }
}

void UnionMessenger::MasterDownload() {
  // The flag, raised by callbackGetGuild, stays set until the table setup has succeeded, so this
  // can be called again and again until then.
  if (!m_masterDownload || !GameTotalDataManager::GetInstance()->IsSetupSuccess()) return;
  // Lowered before the dialog is opened, so that repeated calls show it once. It is lowered as
  // well when mIsDlAstMaster is not set and no dialog follows.
  m_masterDownload = false;
  if (!GameTotalDataManager::GetInstance()->mIsDlAstMaster) return;
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_COMMON_D_VER_UP_02"), BaseDialog::ButtonType::Ok,
      [](Ref<Dialog>, int result) {
        // Only result 0 goes back to the title; any other result just closes the matter here.
        if (result == 0) GameStateManager::GotoTitle(false, false);
      },
      true, {}, false, platform::TextAlign::Top);
}

// Requests.

template <class T, class... Args>
void UnionMessenger::Start(Command command, bool (UnionMessenger::*callback)(Message&), Args&&... args) {
  // Common path of the requests: T is the message type to send, the remaining arguments are
  // forwarded to it, and callback is the member function that will take the reply.
  m_command = command;
  Network::Send<T>(
      [weak = std::weak_ptr<UnionMessenger>(shared_from_this()), callback](Message& message) {
        // The locked pointer keeps the messenger alive until the callback has returned, even if
        // m_instance is released meanwhile.
        const auto self = weak.lock();
        // A reply for a messenger that is gone, after the scene was left, only asks for the error dialog.
        return self ? ((*self).*callback)(message) : message.mIsSuccess;
      },
      std::forward<Args>(args)...);
  // Set after Send has returned, so the reply must be handled later than this call: a Finish that
  // ran inside Send would be undone here and the wait would not end.
  m_connect = true;
}

void UnionMessenger::GetGuild(std::optional<int> guild_id) {
  // No id means the player's own union, which is loaded afresh, so nothing of the old state may
  // remain. With an id the caches stay, and the reply overwrites just the parts it holds.
  if (!guild_id) init();
  Start<Network::MessageGetGuild>(Command::GetGuild, &UnionMessenger::callbackGetGuild, guild_id, CheckList());
}

// The reply is written to the same lists whichever union was asked for, and its member count goes
// into m_guild, so m_guild should be that same union when the reply comes.
void UnionMessenger::GetGuildUsers(std::optional<int> guild_id) {
  Start<Network::MessageGetGuildUsers>(Command::GetGuildUsers, &UnionMessenger::callbackGetGuildUsers, guild_id);
}

void UnionMessenger::GetGuildNotices(std::optional<int> guild_id, std::optional<int> limit, std::optional<int> offset) {
  // Kept for callbackGetGuildNotices, which compares it with the player's union to choose between
  // the two logs. It must be set before the request is sent.
  m_get_guild_notice_guild_id = guild_id;
  Start<Network::MessageGetGuildNotices>(Command::GetGuildNotices, &UnionMessenger::callbackGetGuildNotices, guild_id,
                                         limit, offset);
}

// The reply replaces the whole stack list, so after asking for one category the cache holds only
// what that reply brought.
void UnionMessenger::GetGuildItemStacks(std::optional<int> category) {
  Start<Network::MessageGetGuildItemStacks>(Command::GetGuildItemStacks, &UnionMessenger::callbackGetGuildItemStacks,
                                            category);
}

void UnionMessenger::SaveGuild(std::shared_ptr<FieldGuildUniformItems> field,
                               std::shared_ptr<KeeperGuildUniformItems> keeper, std::optional<int> nationality_id,
                               std::optional<int> language_id, std::optional<int> emblem, std::optional<int> stance,
                               std::optional<std::string> comment, std::optional<int> master_user_id,
                               std::optional<int> sub_master1_user_id, std::optional<int> sub_master2_user_id) {
  // Works on a copy, or on a default Guild when none is cached, so that value_or below has
  // something to fall back on.
  const Guild cached = m_guild ? *m_guild : Guild{};
  auto temp = std::make_shared<Guild>();
  // The draft is the union as it will look once the server agrees: each given value, and the
  // cached one where none is given. With only emblem 5 given, the draft has emblem 5 and the old
  // comment, uniforms and roles.
  temp->master_user_id = master_user_id.value_or(cached.master_user_id);
  temp->sub_master1_user_id = sub_master1_user_id.value_or(cached.sub_master1_user_id);
  temp->sub_master2_user_id = sub_master2_user_id.value_or(cached.sub_master2_user_id);
  // The uniforms are copied into the draft, as is the comment below, because Start moves from
  // these parameters afterwards. Building the draft after that call would find them empty.
  temp->field_guild_uniform_items = field ? field : cached.field_guild_uniform_items;
  temp->keeper_guild_uniform_items = keeper ? keeper : cached.keeper_guild_uniform_items;
  temp->nationality_id = nationality_id.value_or(cached.nationality_id);
  temp->language_id = language_id.value_or(cached.language_id);
  temp->guild_emblem_guild_item_id = emblem.value_or(cached.guild_emblem_guild_item_id);
  temp->guild_stance_id = stance.value_or(cached.guild_stance_id);
  temp->guild_comment = comment.value_or(cached.guild_comment);
  // Held back until callbackSaveGuild: m_guild must not show changes that the server may still
  // refuse.
  m_guild_temp = std::move(temp);
  // Sends the parameters and not the draft, so values that were not given go out as unset.
  Start<Network::MessageSaveGuild>(Command::SaveGuild, &UnionMessenger::callbackSaveGuild, std::move(field),
                                   std::move(keeper), nationality_id, language_id, emblem, stance, std::move(comment),
                                   master_user_id, sub_master1_user_id, sub_master2_user_id);
}

void UnionMessenger::CancelGuildUsers() {
  Start<Network::MessageCancelGuildUsers>(Command::CancelGuildUsers, &UnionMessenger::callbackCancelGuildUsers);
}

void UnionMessenger::GetGuildScoutCandidates(std::optional<int> cnt, int type, std::optional<std::string> value) {
  Start<Network::MessageGetGuildScoutCandidates>(Command::GetGuildScoutCandidates,
                                                 &UnionMessenger::callbackGetGuildScoutCandidates, cnt, type,
                                                 std::move(value), std::optional<int>());
}

void UnionMessenger::AcceptGuildJoinProposals(int user_id) {
  m_guildJoinUserId = user_id;
  Start<Network::MessageAcceptGuildJoinProposals>(Command::AcceptGuildJoinProposals,
                                                  &UnionMessenger::callbackAcceptGuildJoinProposals, user_id);
}

void UnionMessenger::DeclineGuildJoinProposals(int user_id) {
  Start<Network::MessageDeclineGuildJoinProposals>(Command::DeclineGuildJoinProposals,
                                                   &UnionMessenger::callbackDeclineGuildJoinProposals, user_id);
}

void UnionMessenger::WithdrawGuildScoutProposals(int user_id) {
  Start<Network::MessageWithdrawGuildScoutProposals>(Command::WithdrawGuildScoutProposals,
                                                     &UnionMessenger::callbackWithdrawGuildScoutProposals, user_id);
}

void UnionMessenger::ForcedWithdrawGuilds(int user_id) {
  // Kept for the callback, which uses it to find the member to take out of the cached list.
  m_forcedWithdrawUserId = user_id;
  Start<Network::MessageForcedWithdrawGuilds>(Command::ForcedWithdrawGuilds,
                                              &UnionMessenger::callbackForcedWithdrawGuilds, user_id);
}

void UnionMessenger::ProposeGuildScouts(int user_id, std::optional<std::string> comment) {
  Start<Network::MessageProposeGuildScouts>(Command::ProposeGuildScouts, &UnionMessenger::callbackProposeGuildScouts,
                                            user_id, std::move(comment));
}

void UnionMessenger::GuildSignUp(const std::string& name, int nationality_id, int language_id, int stance_id,
                                 std::optional<std::string> comment, const std::string& chat_room_id) {
  // The caller chooses name, nationality, language, stance and comment, while the uniforms and the
  // emblem start from the values set in the master tables.
  Start<Network::MessageGuildSignUp>(
      Command::GuildSignUp, &UnionMessenger::callbackGuildSignUp, name, GuildItemsDataManager::InitialFieldUniform(),
      GuildItemsDataManager::InitialKeeperUniform(), nationality_id, language_id, Constant("INIT_GUILD_EMBLEM_ITEM_ID"),
      stance_id, std::move(comment), chat_room_id);
}

void UnionMessenger::GetGuildCandidates(std::optional<int> cnt, int type, std::optional<std::string> value,
                                        UnionSearchMode mode, std::optional<int> own_nationality) {
  Start<Network::MessageGetGuildCandidates>(Command::GetGuildCandidates, &UnionMessenger::callbackGetGuildCandidates,
                                            cnt, type, std::move(value), static_cast<int>(mode), own_nationality);
}

void UnionMessenger::ProposeGuildJoins(int guild_id, std::optional<std::string> comment) {
  Start<Network::MessageProposeGuildJoins>(Command::ProposeGuildJoins, &UnionMessenger::callbackProposeGuildJoins,
                                           guild_id, std::move(comment));
}

void UnionMessenger::WithdrawGuildJoinProposals(int guild_id) {
  Start<Network::MessageWithdrawGuildJoinProposals>(Command::WithdrawGuildJoinProposals,
                                                    &UnionMessenger::callbackWithdrawGuildJoinProposals, guild_id);
}

void UnionMessenger::GetGuildUserProposals(int type) {
  Start<Network::MessageGetGuildUserProposals>(Command::GetGuildUserProposals,
                                               &UnionMessenger::callbackGetGuildUserProposals, type);
}

void UnionMessenger::GuildScoutConditionSetting(int nationality_id, int guild_stance_id, int language_id,
                                                std::optional<std::string> message) {
  // Nationality, stance and language are wrapped as optionals that always hold a value, so only
  // the message text can be left out.
  Start<Network::MessageGuildScoutConditionSetting>(
      Command::GuildScoutConditionSetting, &UnionMessenger::callbackGuildScoutConditionSetting,
      std::optional<int>(nationality_id), std::optional<int>(guild_stance_id), std::optional<int>(language_id),
      std::move(message));
}

void UnionMessenger::WithdrawGuildScoutConditionSetting() {
  Start<Network::MessageWithdrawGuildScoutConditionSetting>(
      Command::WithdrawGuildScoutConditionSetting, &UnionMessenger::callbackWithdrawGuildScoutConditionSetting);
}

void UnionMessenger::AcceptGuildScoutProposals(int guild_id) {
  Start<Network::MessageAcceptGuildScoutProposals>(Command::AcceptGuildScoutProposals,
                                                   &UnionMessenger::callbackAcceptGuildScoutProposals, guild_id);
}

void UnionMessenger::DeclineGuildScoutProposals(int guild_id) {
  Start<Network::MessageDeclineGuildScoutProposals>(Command::DeclineGuildScoutProposals,
                                                    &UnionMessenger::callbackDeclineGuildScoutProposals, guild_id);
}

void UnionMessenger::SendGuildBoxes(int targetType, int targetId, std::optional<int> cnt) {
  Start<Network::MessageSendGuildBoxes>(Command::SendGuildBoxes, &UnionMessenger::callbackSendGuildBoxes, targetType,
                                        targetId, cnt);
}

void UnionMessenger::GetGuildBoxItems(std::optional<int> limit, GUILD_BOX_FILTER_TYPE filterType,
                                      std::optional<int> offset) {
  Start<Network::MessageGetGuildBoxItems>(Command::GetGuildBoxItems, &UnionMessenger::callbackGetGuildBoxItems, limit,
                                          std::optional<int>(static_cast<int>(filterType)), offset);
}

void UnionMessenger::ReceiveGuildBoxItem(int item_id) {
  Start<Network::MessageReceiveGuildBoxItem>(Command::ReceiveGuildBoxItem, &UnionMessenger::callbackReceiveGuildBoxItem,
                                             item_id);
}

void UnionMessenger::GetGuildBoxHistories(int page, GUILD_BOX_HISTORY_TYPE type) {
  Start<Network::MessageGetGuildBoxHistories>(Command::GetGuildBoxHistories,
                                              &UnionMessenger::callbackGetGuildBoxHistories, page,
                                              std::optional<int>(static_cast<int>(type)));
}

void UnionMessenger::GetGuildAchievements(std::optional<int> guild_id) {
  // Shares its field with GetGuildNotices, so a notice reply must be in before this is called;
  // otherwise its log would be sorted by the id given here.
  m_get_guild_notice_guild_id = guild_id;
  Start<Network::MessageGetGuildAchievements>(Command::GetGuildAchievements,
                                              &UnionMessenger::callbackGetGuildAchievements, guild_id);
}

void UnionMessenger::GetGuildCupResults(int guild_id, int schedule_id) {
  // Stored when the request is made, so it stays set even when the reply is a refusal.
  m_schedule_id = schedule_id;
  Start<Network::MessageGetGuildCupResults>(Command::GetGuildCupResults, &UnionMessenger::callbackGetGuildCupResults,
                                            std::optional<int>(guild_id), schedule_id);
}

// Replies. Each stores the status, and ends the wait whatever happened.

bool UnionMessenger::Finish(bool handled) {
  // Callbacks must return through here or through Refused, as a plain return would leave the
  // messenger waiting. The value handed back tells the network side whether the reply was dealt
  // with here.
  m_connect = false;
  return handled;
}

// Sorts failures into those the screen deals with itself, which are listed in codes and give true,
// and the rest, which give false. For a listed code m_statusCode tells the screen which one it
// was.
bool UnionMessenger::Refused(Message& message, std::initializer_list<StatusCode> codes, bool touch_not_belong) {
  if (std::ranges::find(codes, message.mStatusCode) == codes.end()) return Finish(false);
  // A listed code also lowers the flag: REQUIREMENTS after an earlier GUILD_NOT_BELONG sets it
  // back to false. A code off the list has already returned and leaves it as it was, as does
  // passing false for touch_not_belong.
  if (touch_not_belong) m_notBelong = message.mStatusCode == StatusCode::GUILD_NOT_BELONG;
  return Finish(true);
}

// The common head of every callback: the status, and a reply of another command is no answer.
#define UNION_REPLY(Type, command_name)                                          \
  m_statusCode = message.mStatusCode;                                            \
  if (message.mCommand != Command::command_name) return Finish(false);           \
  const auto reply = message.mIsSuccess ? message.As<Network::Type>() : nullptr; \
  if (message.mIsSuccess && !reply) return Finish(false)

bool UnionMessenger::callbackGuildSignUp(Message& message) {
  // After this line a null reply means a refusal and nothing else, since a message of another
  // command, or a success of the wrong type, has already returned. The status is stored before
  // those checks, so even a reply that is dropped changes m_statusCode.
  UNION_REPLY(MessageGuildSignUp, GuildSignUp);
  // Success puts nothing into the cache; the new union's data comes with a later GetGuild.
  if (reply) return Finish(true);
  return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS});
}

bool UnionMessenger::callbackGetGuild(Message& message) {
  UNION_REPLY(MessageGetGuild, GetGuild);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_BELONG});
  if (reply->mGuild) m_guild = reply->mGuild;
  m_guildInvitingCount = reply->mGuildInvitingCount;
  m_currentGuildCupScheduleId = reply->mCurrentGuildCupScheduleId;
  m_finishedGuildCupWaits = reply->mFinishedGuildCupWaits;
  // A reply without a current result keeps the earlier one and the member found in it. With a new
  // result the search has to run after the assignment, or m_mineGuildCupMember would still point
  // into the old one.
  if (reply->mCurrentGuildCupResult) {
    m_currentGuildCupResult = reply->mCurrentGuildCupResult;
    SearchMineGuildCupMember();
  }
  // Decided by the union in the reply, not by the id that was asked for. A reply without a union
  // counts as not the player's own.
  const bool own = reply->mGuild && reply->mGuild->guild_id == OwnGuildId(message);
  // The list is replaced only if the reply holds one, while the total count is written in either
  // case.
  Take(own ? m_guildNoticeMy : m_guildNoticeOther, reply->mGuildNotice);
  (own ? m_noticeTotalCountMy : m_noticeTotalCountOther) = reply->mTotalCount;
  // Only the tables that this device holds at another version are set up again.
  if (message.mHasMasterVersions && GameTotalDataManager::GetInstance()->SetupChanged(message.mMasterVersions))
    m_masterDownload = true;
  return Finish(true);
}

bool UnionMessenger::callbackSaveGuild(Message& message) {
  UNION_REPLY(MessageSaveGuild, SaveGuild);
  if (!reply) {
    // The server refused, so the draft is thrown away and m_guild keeps its old values.
    m_guild_temp = nullptr;
    return Refused(message, {StatusCode::GUILD_NOT_BELONG, StatusCode::REQUIREMENTS, StatusCode::GUILD_INCONSISTENT,
                             StatusCode::GUILD_ALREADY_WITHDRAW});
  }
  if (m_guild && m_guild_temp) {
    Guild& saved = *m_guild_temp;
    const Guild& before = *m_guild;
    // The server's role rules: a leader who names himself a sub-leader swaps with that slot's holder, and a new
    // leader leaves the sub-leader slot that held him.
    if (saved.master_user_id == before.master_user_id) {
      // With leader 10 and sub-leaders 20 and 30, a save that puts 10 into the first slot leaves
      // saved with master 10 and slot 10. This line makes 20 the leader, so the two have changed
      // places.
      if (saved.sub_master1_user_id == before.master_user_id) saved.master_user_id = before.sub_master1_user_id;
      if (saved.sub_master2_user_id == before.master_user_id) saved.master_user_id = before.sub_master2_user_id;
    } else {
      // When 20 is made leader while still in the first slot, that slot becomes 0, which stands
      // for an empty one, so nobody holds two roles.
      if (saved.sub_master1_user_id == saved.master_user_id) saved.sub_master1_user_id = 0;
      if (saved.sub_master2_user_id == saved.master_user_id) saved.sub_master2_user_id = 0;
    }
    // Copied field by field because the draft has only these filled in; swapping the pointer would
    // lose the rest, such as guild_id and the member count. This must come after the role rules,
    // since before refers to this same object and would change with it.
    Guild& guild = *m_guild;
    guild.master_user_id = saved.master_user_id;
    guild.sub_master1_user_id = saved.sub_master1_user_id;
    guild.sub_master2_user_id = saved.sub_master2_user_id;
    guild.field_guild_uniform_items = saved.field_guild_uniform_items;
    guild.keeper_guild_uniform_items = saved.keeper_guild_uniform_items;
    guild.nationality_id = saved.nationality_id;
    guild.language_id = saved.language_id;
    guild.guild_emblem_guild_item_id = saved.guild_emblem_guild_item_id;
    guild.guild_stance_id = saved.guild_stance_id;
    guild.guild_comment = saved.guild_comment;
  }
  m_guild_temp = nullptr;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildUsers(Message& message) {
  UNION_REPLY(MessageGetGuildUsers, GetGuildUsers);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_BELONG});
  // A list the reply holds as null, as another union's applications are, keeps what the cache knew.
  if (reply->mHasGuildMembers) {
    m_guildMembers = reply->mGuildMembers;
    // The count shown with the union follows the list just received, so the two agree.
    if (m_guild) m_guild->guild_member_count = static_cast<int>(m_guildMembers.size());
  }
  if (reply->mHasGuildInviting) {
    m_guildInviting = reply->mGuildInviting;
    // The count first comes with callbackGetGuild; once the list itself is here, its size takes
    // over.
    m_guildInvitingCount = static_cast<int>(m_guildInviting.size());
  }
  if (reply->mHasGuildInvited) m_guildInvited = reply->mGuildInvited;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildCandidates(Message& message) {
  UNION_REPLY(MessageGetGuildCandidates, GetGuildCandidates);
  // No refusal code is accepted here, so any failure gives false and the previous search results
  // stay.
  if (!reply) return Finish(false);
  m_guildJoinCandidates = reply->mGuildJoinCandidates;
  return Finish(true);
}

bool UnionMessenger::callbackProposeGuildJoins(Message& message) {
  UNION_REPLY(MessageProposeGuildJoins, ProposeGuildJoins);
  if (!reply) {
    // Handled apart from Refused so that m_notBelong is not touched: a union that no longer exists
    // says nothing about the player's own membership.
    if (message.mStatusCode == StatusCode::GUILD_NOT_FOUND) return Finish(true);
    return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS});
  }
  Take(m_guildStatuses, reply->mGuildStatuses);
  return Finish(true);
}

bool UnionMessenger::callbackWithdrawGuildJoinProposals(Message& message) {
  UNION_REPLY(MessageWithdrawGuildJoinProposals, WithdrawGuildJoinProposals);
  // Both codes concern the proposal or the other union, so false is passed and m_notBelong stays
  // as it is.
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_FOUND, StatusCode::GUILD_INCONSISTENT}, false);
  Take(m_guildStatuses, reply->mGuildStatuses);
  return Finish(true);
}

bool UnionMessenger::callbackAcceptGuildJoinProposals(Message& message) {
  UNION_REPLY(MessageAcceptGuildJoinProposals, AcceptGuildJoinProposals);
  if (!reply) {
    return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS, StatusCode::GUILD_INCONSISTENT,
                             StatusCode::GUILD_LIMIT_JOIN, StatusCode::REQUIREMENTS});
  }
  if (reply->mGuildInviting) {
    m_guildInviting = *reply->mGuildInviting;
    m_guildInvitingCount = static_cast<int>(m_guildInviting.size());
  }
  // The new member is counted but not added to m_guildMembers, so a count of 14 becomes 15 while
  // the list stays as it was. The next GetGuildUsers reply brings the list and sets the count from
  // its size.
  if (m_guild) ++m_guild->guild_member_count;
  return Finish(true);
}

bool UnionMessenger::callbackDeclineGuildJoinProposals(Message& message) {
  UNION_REPLY(MessageDeclineGuildJoinProposals, DeclineGuildJoinProposals);
  if (!reply) {
    return Refused(message,
                   {StatusCode::GUILD_ALREADY_BELONGS, StatusCode::GUILD_INCONSISTENT, StatusCode::REQUIREMENTS});
  }
  // Works as for an accepted application, except that the member count does not change.
  if (reply->mGuildInviting) {
    m_guildInviting = *reply->mGuildInviting;
    m_guildInvitingCount = static_cast<int>(m_guildInviting.size());
  }
  return Finish(true);
}

bool UnionMessenger::callbackCancelGuildUsers(Message& message) {
  UNION_REPLY(MessageCancelGuildUsers, CancelGuildUsers);
  // Only success or failure is passed on; the cached lists are not touched, so they need a new
  // request to show the change.
  return Finish(reply != nullptr);
}

bool UnionMessenger::callbackGetGuildUserProposals(Message& message) {
  UNION_REPLY(MessageGetGuildUserProposals, GetGuildUserProposals);
  if (!reply) return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS});
  Take(m_guildStatuses, reply->mGuildStatuses);
  // Assigned even when null, since null means that the user has no scout entry; the status list
  // above is kept when the reply lacks one.
  m_guildScoutUser = reply->mGuildScoutUser;
  return Finish(true);
}

bool UnionMessenger::callbackGuildScoutConditionSetting(Message& message) {
  UNION_REPLY(MessageGuildScoutConditionSetting, GuildScoutConditionSetting);
  if (!reply) return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS});
  m_guildScoutUser = reply->mGuildScoutUser;
  return Finish(true);
}

bool UnionMessenger::callbackWithdrawGuildScoutConditionSetting(Message& message) {
  UNION_REPLY(MessageWithdrawGuildScoutConditionSetting, WithdrawGuildScoutConditionSetting);
  if (!reply) return Refused(message, {StatusCode::GUILD_ALREADY_BELONGS});
  // Success alone empties both caches; nothing is read from the reply.
  m_guildStatuses.clear();
  m_guildScoutUser = nullptr;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildScoutCandidates(Message& message) {
  UNION_REPLY(MessageGetGuildScoutCandidates, GetGuildScoutCandidates);
  if (!reply) return Refused(message, {StatusCode::REQUIREMENTS});
  Take(m_guildScoutCandidates, reply->mGuildScoutCandidates);
  return Finish(true);
}

bool UnionMessenger::callbackProposeGuildScouts(Message& message) {
  UNION_REPLY(MessageProposeGuildScouts, ProposeGuildScouts);
  if (!reply) {
    return Refused(message,
                   {StatusCode::GUILD_ALREADY_BELONGS, StatusCode::GUILD_ALREADY_INVITED,
                    StatusCode::GUILD_ALREADY_REQUEST, StatusCode::GUILD_LIMIT_JOIN, StatusCode::GUILD_LIMIT_SCOUT,
                    StatusCode::USER_LIMIT_SCOUT, StatusCode::REQUIREMENTS, StatusCode::GUILD_INCONSISTENT});
  }
  Take(m_guildInvited, reply->mGuildInvited);
  return Finish(true);
}

bool UnionMessenger::callbackWithdrawGuildScoutProposals(Message& message) {
  UNION_REPLY(MessageWithdrawGuildScoutProposals, WithdrawGuildScoutProposals);
  if (!reply) return Refused(message, {StatusCode::GUILD_INCONSISTENT, StatusCode::REQUIREMENTS});
  Take(m_guildInvited, reply->mGuildInvited);
  return Finish(true);
}

bool UnionMessenger::callbackAcceptGuildScoutProposals(Message& message) {
  UNION_REPLY(MessageAcceptGuildScoutProposals, AcceptGuildScoutProposals);
  // Nothing about the union just joined is stored here; a GetGuild without an id loads it.
  if (reply) return Finish(true);
  return Refused(message, {StatusCode::GUILD_NOT_FOUND, StatusCode::GUILD_INCONSISTENT}, false);
}

bool UnionMessenger::callbackDeclineGuildScoutProposals(Message& message) {
  UNION_REPLY(MessageDeclineGuildScoutProposals, DeclineGuildScoutProposals);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_FOUND, StatusCode::GUILD_INCONSISTENT}, false);
  Take(m_guildStatuses, reply->mGuildStatuses);
  return Finish(true);
}

bool UnionMessenger::callbackForcedWithdrawGuilds(Message& message) {
  UNION_REPLY(MessageForcedWithdrawGuilds, ForcedWithdrawGuilds);
  if (!reply) {
    return Refused(message,
                   {StatusCode::GUILD_INCONSISTENT, StatusCode::REQUIREMENTS, StatusCode::GUILD_CUP_NOT_WITHDRAW});
  }
  // The member is found by the id that ForcedWithdrawGuilds kept. Null entries and entries without
  // a user are skipped, and an id that is not in the list removes nothing.
  const auto gone = std::ranges::find_if(m_guildMembers, [this](const std::shared_ptr<GuildMember>& member) {
    return member && member->other_user && member->other_user->user_id == m_forcedWithdrawUserId;
  });
  if (gone != m_guildMembers.end()) m_guildMembers.erase(gone);
  if (m_guild && m_guild->guild_member_count >= 1)
    m_guild->guild_member_count = static_cast<int>(m_guildMembers.size());
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildItemStacks(Message& message) {
  UNION_REPLY(MessageGetGuildItemStacks, GetGuildItemStacks);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_BELONG});
  if (reply->mItems) {
    m_guildItemStacks = std::move(*reply->mItems);
    // Sort key taken from the item table. A null stack or an item the table does not know gets 0,
    // and so comes before items with a positive seq.
    const auto seq = [](const std::shared_ptr<GuildItemStack>& stack) {
      const auto item = stack ? GuildItemsDataManager::Get(stack->guild_item_id) : nullptr;
      return item ? item->seq : 0;
    };
    // The stable sort keeps the reply's order among equal keys. Keys 30, 0, 10, 10 become 0, 10,
    // 10, 30, with the two tens in the order they came.
    std::ranges::stable_sort(m_guildItemStacks, {}, seq);
  }
  return Finish(true);
}

bool UnionMessenger::callbackSendGuildBoxes(Message& message) {
  UNION_REPLY(MessageSendGuildBoxes, SendGuildBoxes);
  return Finish(reply != nullptr);
}

bool UnionMessenger::callbackGetGuildBoxItems(Message& message) {
  UNION_REPLY(MessageGetGuildBoxItems, GetGuildBoxItems);
  if (!reply) return Finish(false);
  // The page replaces the one before it and is not appended. The total is the reply's own figure,
  // so it can be larger than the size of m_items.
  m_items = reply->mItems;
  m_boxItemTotalCount = reply->mTotalCount;
  return Finish(true);
}

bool UnionMessenger::callbackReceiveGuildBoxItem(Message& message) {
  UNION_REPLY(MessageReceiveGuildBoxItem, ReceiveGuildBoxItem);
  if (!reply) return Finish(false);
  // Takes over the footballers and teams as the reply gives them. The received item is not removed
  // from m_items, so the box list has to be requested again.
  m_ownedFootballers = reply->mUserFootballers;
  m_userTeams = reply->mUserTeams;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildBoxHistories(Message& message) {
  UNION_REPLY(MessageGetGuildBoxHistories, GetGuildBoxHistories);
  if (!reply) return Finish(false);
  m_nowPage = reply->mNowPage;
  m_maxPage = reply->mMaxPage;
  m_countPerPage = reply->mCountPerPage;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildAchievements(Message& message) {
  UNION_REPLY(MessageGetGuildAchievements, GetGuildAchievements);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_BELONG});
  // Both lists go into one pair of caches whichever union was asked for; IsMyGuildData tells whose
  // they are.
  Take(m_guildGetAchievements, reply->mGuildGetAchievements);
  Take(m_guildAchievementStatuses, reply->mGuildAchievementStatuses);
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildNotices(Message& message) {
  UNION_REPLY(MessageGetGuildNotices, GetGuildNotices);
  if (!reply) return Refused(message, {StatusCode::GUILD_NOT_BELONG});
  // The id stored by the request decides here, with an unset one standing for the player's own
  // union. With own union 12, an unset id or 12 goes to the own log and 15 to the other one.
  const bool other = m_get_guild_notice_guild_id && *m_get_guild_notice_guild_id != OwnGuildId(message);
  Take(other ? m_guildNoticeOther : m_guildNoticeMy, reply->mGuildNotice);
  (other ? m_noticeTotalCountOther : m_noticeTotalCountMy) = reply->mTotalCount;
  return Finish(true);
}

bool UnionMessenger::callbackGetGuildCupResults(Message& message) {
  UNION_REPLY(MessageGetGuildCupResults, GetGuildCupResults);
  if (!reply) return Refused(message, {StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND}, false);
  // Kept apart from m_currentGuildCupResult, so that looking up another cup does not disturb the
  // current one or the member entry found in it.
  if (reply->mGuildCupResult) m_guildCupResult = reply->mGuildCupResult;
  return Finish(true);
}

#undef UNION_REPLY

// The union cup's days.

int UnionMessenger::GetGuildCupDay(int schedule_id) {
  // Schedule 0 counts as day 1 without a look into the table.
  if (schedule_id == 0) return 1;
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return 0;
  const CupDays days(*schedule);
  for (int index = 0; index < 6; ++index) {
    // A pause belongs to the day before it: after day 2 has ended and before day 3 begins, index 1
    // matches through InPauseAfter and the result is 2.
    if (days.InDay(index) || days.InPauseAfter(index)) return index + 1;
  }
  // Day 7 is checked apart from the loop because no pause follows it. The result is 0 before day 1
  // and after day 7, the same as for an unknown schedule.
  return days.InDay(6) ? 7 : 0;
}

bool UnionMessenger::GetGuildCupInterval(int schedule_id) {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return false;
  const CupDays days(*schedule);
  for (int index = 0; index < 6; ++index) {
    // The day is checked before its pause, so if both match at the moment a day ends, it still
    // counts as the day.
    if (days.InDay(index)) return false;
    if (days.InPauseAfter(index)) return true;
  }
  // Reached before day 1, during day 7 and after it, where there is no pause between two days.
  return false;
}

TimeSpan UnionMessenger::GetNextPhaseBeginTimer(int schedule_id) {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return {};
  const int day = GetGuildCupDay(schedule_id);
  // Day 7 has no next day and 0 means that no day is running, so both give a zero time. The check
  // also keeps the index below within the array.
  if (day < 1 || day > 6) return {};
  const CupDays days(*schedule);
  // The day counts from 1 and the array from 0, so the plain day number already points at the next
  // day: on day 2, or in the pause after it, days[2][0] is the start of day 3.
  return days.Until(days.days[day][0]);
}

TimeSpan UnionMessenger::GetLimitTime(int schedule_id, bool last) {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return {};
  const CupDays days(*schedule);
  // The end of the whole cup, whatever day it is now, so the current day need not be worked out.
  if (last) return days.Until(days.days[6][1]);
  const int day = GetGuildCupDay(schedule_id);
  if (day < 1 || day > 7) return {};
  // The end of the current day: day 3 reads days[2][1]. In a pause the day is still the one just
  // finished, whose end has passed, so the result is zero.
  return days.Until(days.days[day - 1][1]);
}

}  // namespace UnionClient

// A retry dialog keeps the request waiting, and the screen with it, until the resend is answered; an error that leaves
// the screen ends the wait, as no reply will come.
HOOK(GameHooks::OnErrorLeavesScreen) {
  // Checked first because Instance() would otherwise build a messenger just to end a wait that it
  // never had.
  if (UnionClient::UnionMessenger::IsInstance()) UnionClient::UnionMessenger::Instance()->Abandon();
}
